#include "lines/synthesis.h"

#include <cmath>
#include <numbers>

#include "lines/microstrip.h"

namespace lines {

std::optional<double> width_for_z0(const Substrate& s, double z0, double f_hz) {
    double lo = std::log(WIDTH_LOW * s.h), hi = std::log(WIDTH_HIGH * s.h);
    const auto z = [&](double log_w) { return line_at(s, std::exp(log_w), f_hz).z0; };
    if (!(z0 <= z(lo) && z0 >= z(hi))) return std::nullopt;
    // Halving a factor of 10^4 a hundred times leaves the last bit.
    for (int i = 0; i < 100 && hi - lo > 1e-15; ++i) {
        const double mid = (lo + hi) / 2;
        (z(mid) > z0 ? lo : hi) = mid;
    }
    return std::exp((lo + hi) / 2);
}

double length_for_angle(const Substrate& s, double w, double degrees, double f_hz) {
    return degrees * std::numbers::pi / 180 / line_at(s, w, f_hz).beta;
}

}  // namespace lines
