#pragma once
// kestrel --design --svg: the picture of a finished design, the schematic
// and the response from the design side, the source plane of the stabilised
// transistor drawn as the band chart draws its planes.
#include <string>

#include "design/band_input.h"
#include "design/design.h"

namespace kestrel::band {

std::string design_picture_svg(const design::Design& design, const design::BandInput& band);

}  // namespace kestrel::band
