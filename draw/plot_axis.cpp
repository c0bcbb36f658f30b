/*
 * Maps values to pixels and picks round tick values. value_axis widens a range to multiples of
 * nice_step; the Axis it returns places values with pixel() and lists tick values with ticks(),
 * which works the step out anew from the axis's own ends.
 */
#include "draw/plot_axis.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace draw {
namespace {

double nice_step(double span) {
    // Aims at about six steps: a span of 10 gives raw 1.67 and power 1, so the step is 2. The span
    // must be above 0 for the logarithm.
    const double raw = span / 6;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

// A tick value without the binary noise of k * step (0.6, not 0.6000000000000001).
double tidy(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.12g", value);
    const double t = std::strtod(buffer, nullptr);
    // Turns -0 into 0; an axis that starts at 0 has -0 as its first k.
    return t == 0 ? 0 : t;
}

}  // namespace

double Axis::pixel(double value) const {
    // A logarithmic axis needs lo and hi above 0. `from` may exceed `to`, which makes pixels fall
    // as values rise.
    const double t = logarithmic ? (std::log10(value) - std::log10(lo)) / (std::log10(hi) - std::log10(lo))
                                 : (value - lo) / (hi - lo);
    return from + (to - from) * t;
}

std::vector<double> Axis::ticks() const {
    std::vector<double> out;
    if (logarithmic) {
        for (double d = std::pow(10.0, std::ceil(std::log10(lo) - 1e-9)); d <= hi * (1 + 1e-9); d *= 10) out.push_back(d);
        return out;
    }
    const double step = nice_step(hi - lo);
    // The 1e-9 of a step keeps an end tick that rounding would push just outside the range.
    for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + step * 1e-9; ++k) out.push_back(tidy(k * step));
    return out;
}

Axis value_axis(double lo, double hi, double from_px, double to_px) {
    // Equal values would give a span of 0, which nice_step cannot take; a lone 5 becomes 4 to 6.
    if (!(hi > lo)) lo -= 1, hi += 1;
    const double step = nice_step(hi - lo);
    return Axis{std::floor(lo / step) * step, std::ceil(hi / step) * step, from_px, to_px, false};
}

}  // namespace draw

namespace draw {

DisplayUnit display_unit(double hz) {
    if (hz >= 1e9) return {1e9, "GHz"};
    if (hz >= 1e6) return {1e6, "MHz"};
    if (hz >= 1e3) return {1e3, "kHz"};
    return {1, "Hz"};
}

std::string frequency_text(double hz) {
    const DisplayUnit unit = display_unit(hz);
    // Nine digits: what a file writes, without the binary tail of a quotient.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", hz / unit.hz);
    return std::string(text) + " " + unit.name;
}

}  // namespace draw
