#pragma once
// The Smith chart: where the reflection plane sits in a picture, and the
// grid of constant resistance and reactance drawn over it.
#include <complex>
#include <string>
#include <string_view>
#include <vector>

#include "draw/text_extent.h"

namespace draw {

// The centre of the unit circle in pixels and the pixels per unit of
// reflection.
struct ChartView {
    double cx = 0, cy = 0, scale = 1;
    double x(double re) const { return cx + scale * re; }
    double y(double im) const { return cy - scale * im; }
};

// A number of the grid: its text drawn at the baseline point (x, y).
struct GridNumber {
    double x = 0, y = 0;
    std::string text;
    Anchor anchor = Anchor::start;
    TextBox box() const { return text_box(text, x, y, GRID_NUMBER_SIZE, anchor); }
    static constexpr double GRID_NUMBER_SIZE = 10;
};

// The values of the circles r = 0.2 ... 5 above the real axis and of the
// arcs x = +-0.2 ... +-5 outside the rim, where smith_grid writes them.
std::vector<GridNumber> smith_grid_numbers(const ChartView& view);

// The rim, the real axis, and the circles r = 0.2, 0.5, 1, 2, 5 and
// x = +-0.2, ... +-5 with their values, clipped to the unit circle by the
// clip path `clip_id`, as one group.
std::string smith_grid(const ChartView& view, std::string_view clip_id);

}  // namespace draw
