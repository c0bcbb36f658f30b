#pragma once
// A reflection coefficient as the charts' legends write it: as magnitude
// and angle, and as the impedance it terminates a 50-ohm port with.
#include <string>

#include "band/band_source.h"

namespace kestrel::band {

// "0.452\u222063.0\u00b0"
std::string polar_text(Complex gamma);
// "34.5 + j27.1 \u03a9", "12.0 - j3.4 \u03a9"; "open" at gamma = 1.
std::string impedance_text(Complex gamma);

}  // namespace kestrel::band
