#pragma once
// The design side's band from a file read by the band side: the file's
// points from --from to --to and the design frequency F among them (the
// S-parameters interpolated as --band does between two points), the noise
// parameters where the file's noise rows cover a frequency.
#include <string>

#include "band/band_report.h"
#include "band/band_source.h"
#include "design/band_input.h"

namespace kestrel::band {

design::BandInput design_band(const BandSource& source, const std::string& file, PointRange range, double at_hz);

}  // namespace kestrel::band
