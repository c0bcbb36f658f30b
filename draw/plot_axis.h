#pragma once
// Axes of the band plot: a value range to pixels, linear or logarithmic,
// and tick values a person reads at a glance (1, 2, 5 times a power of 10).
#include <vector>

namespace draw {

struct Axis {
    double lo = 0, hi = 1;      // the values at the two ends
    double from = 0, to = 1;    // their pixels
    bool logarithmic = false;
    double pixel(double value) const;
    // At most a picture's worth of ticks; none where lo and hi are too
    // close for their own precision (or not numbers, or lo not above 0 on
    // a logarithmic axis).
    std::vector<double> ticks() const;
};

// An axis over [lo, hi] widened to whole ticks (linear), with some room
// when all values are equal (or within a billionth of their size, which
// no tick text could tell apart).
Axis value_axis(double lo, double hi, double from_px, double to_px);

}  // namespace draw
