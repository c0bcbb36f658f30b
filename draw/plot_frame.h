#pragma once
// The frame of a plot's panel: its box, the grid lines at the ticks of
// both axes, the value axis's numbers and title, and the frequency axis's
// numbers below the lowest panel.
#include <string>
#include <string_view>

#include "draw/frequency_text.h"
#include "draw/plot_axis.h"

namespace draw {

struct PlotBox {
    double left = 0, right = 1, top = 0, bottom = 1;
};

// The box, a line at each tick of `x` and `y`, the numbers of `y` to the
// left and `title` turned along it.
std::string panel_frame(const PlotBox& box, const Axis& x, const Axis& y, std::string_view title);

// The numbers of the frequency axis `x` (in its display unit) on the line
// `baseline`, and its title below them: "Frequency (MHz)", with
// ", logarithmic" on a logarithmic axis.
std::string frequency_labels(const PlotBox& box, const Axis& x, double baseline, const DisplayUnit& unit);

}  // namespace draw
