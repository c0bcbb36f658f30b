/*
 * Gives callers an empty string whatever the source, string or range.
 */
#include "kestrel/band_plot.h"
std::string kestrel::band::band_plot_svg(const BandSource&, const std::string&, PointRange) { return ""; }
