#include "draw/plot_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace draw {
namespace {

// More ticks than a picture has room for: an axis never draws more.
constexpr std::size_t MOST_TICKS = 64;
// Values closer than this share of their size are drawn as equal: the
// ticks of a narrower span would all read alike.
constexpr double NARROWEST_SPAN = 1e-9;
// Tick indices k of k * step up to this are exact doubles, each one more
// than the last.
constexpr double LARGEST_INDEX = 4503599627370496.0;  // 2^52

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
        if (!(lo > 0) || !std::isfinite(hi)) return out;
        for (double d = std::pow(10.0, std::ceil(std::log10(lo) - 1e-9)); d <= hi * (1 + 1e-9) && out.size() < MOST_TICKS;
             d *= 10)
            out.push_back(d);
        return out;
    }
    const double step = nice_step(hi - lo);
    if (!(step > 0) || !std::isfinite(step) || !(std::fabs(lo / step) < LARGEST_INDEX) ||
        !(std::fabs(hi / step) < LARGEST_INDEX))
        return out;
    for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + step * 1e-9 && out.size() < MOST_TICKS; ++k)
        out.push_back(tidy(k * step));
    return out;
}

Axis value_axis(double lo, double hi, double from_px, double to_px) {
    const double size = std::max(std::fabs(lo), std::fabs(hi));
    if (!(hi - lo > size * NARROWEST_SPAN)) {
        const double middle = lo / 2 + hi / 2, half = std::max(1.0, size * NARROWEST_SPAN);
        lo = middle - half, hi = middle + half;
    }
    const double step = nice_step(hi - lo);
    return Axis{std::floor(lo / step) * step, std::ceil(hi / step) * step, from_px, to_px, false};
}

}  // namespace draw
