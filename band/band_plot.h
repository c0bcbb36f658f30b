#pragma once
// Gains and stability over frequency as one SVG picture.
#include <string>

#include "band/band_report.h"
#include "band/band_source.h"

namespace kestrel::band {

std::string band_plot_svg(const BandSource& source, const std::string& file, PointRange range);

}  // namespace kestrel::band
