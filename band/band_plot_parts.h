#pragma once
// The drawing of the band plot from its series, reduced to pixel columns.
#include <string>
#include <vector>

#include "draw/plot_columns.h"
#include "draw/frequency_text.h"
#include "draw/plot_axis.h"

namespace kestrel::band {

// The panels, top to bottom: gains in dB, the noise figure in dB (on its
// own axis, only when the file has noise data), mu and mu'.
enum class PanelKind { gain, noise, mu };

struct SeriesStyle {
    const char* name;    // the data-series attribute
    const char* label;   // in the legend
    const char* colour;
    const char* dashes;  // empty: a solid line
    PanelKind panel;
};

struct Series {
    SeriesStyle style;
    draw::Trace runs;
};

// The plot's frame: the frequency axis of the points (in the unit that
// keeps the highest below 1000) and its pixels.
constexpr double PLOT_LEFT = 80, PLOT_RIGHT = 960;

struct PlotData {
    const std::string& file;
    draw::DisplayUnit unit;
    draw::Axis x;
    std::vector<Series> series;
    std::vector<draw::UnstableSpan> unstable;
};

// The axis from the first to the last frequency (in `unit`), logarithmic
// when it spans more than two decades.
draw::Axis frequency_axis(double first_hz, double last_hz, const draw::DisplayUnit& unit);

std::string draw_band_plot(const PlotData& data);

}  // namespace kestrel::band
