#pragma once
// The drawing of the band plot from its series.
#include <optional>
#include <string>
#include <vector>

#include "band/band.h"

namespace kestrel::band {

struct SeriesStyle {
    const char* name;    // the data-series attribute
    const char* label;   // in the legend
    const char* colour;
    const char* dashes;  // empty: a solid line
    bool gain_panel;     // dB above, mu below
};

struct Series {
    SeriesStyle style;
    std::vector<std::optional<double>> values;  // one per point; none: a gap
};

struct PlotData {
    const BandSource& source;
    const std::string& file;
    std::vector<Series> series;
    const std::vector<BandValues>& values;
};

std::string draw_band_plot(const PlotData& data);

}  // namespace kestrel::band
