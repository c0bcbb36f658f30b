#pragma once
// The Smith chart: where the reflection plane sits in a picture, and the
// grid of constant resistance and reactance drawn over it.
#include <complex>
#include <string>
#include <string_view>

namespace draw {

// The centre of the unit circle in pixels and the pixels per unit of
// reflection.
struct ChartView {
    double cx = 0, cy = 0, scale = 1;
    double x(double re) const { return cx + scale * re; }
    double y(double im) const { return cy - scale * im; }
};

// The rim, the real axis, and the circles r = 0.2, 0.5, 1, 2, 5 and
// x = +-0.2, ... +-5 with their values, clipped to the unit circle by the
// clip path `clip_id`, as one group.
std::string smith_grid(const ChartView& view, std::string_view clip_id);

}  // namespace draw
