#pragma once
// Axes of the band plot: a value range to pixels, linear or logarithmic,
// and tick values a person reads at a glance (1, 2, 5 times a power of 10).
#include <string>
#include <vector>

namespace draw {

struct Axis {
    double lo = 0, hi = 1;      // the values at the two ends
    double from = 0, to = 1;    // their pixels
    bool logarithmic = false;
    double pixel(double value) const;
    std::vector<double> ticks() const;
};

// An axis over [lo, hi] widened to whole ticks (linear), with some room
// when all values are equal.
Axis value_axis(double lo, double hi, double from_px, double to_px);

// A frequency unit a person reads at a glance: the one that keeps `hz`
// below 1000 (a file's unit may be Hz for a band of GHz).
struct DisplayUnit {
    double hz;
    const char* name;
};
DisplayUnit display_unit(double hz);

// A frequency in its display unit, e.g. "14 GHz".
std::string frequency_text(double hz);

}  // namespace draw
