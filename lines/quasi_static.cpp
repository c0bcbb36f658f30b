#include "lines/quasi_static.h"

#include <cmath>
#include <numbers>

#include "lines/wave.h"

namespace lines {

double z0_air(double u) {
    const double pi = std::numbers::pi;
    const double f = 6 + (2 * pi - 6) * std::exp(-std::pow(30.666 / u, 0.7528));
    return ETA0 / (2 * pi) * std::log(f / u + std::sqrt(1 + 4 / (u * u)));
}

double eeff_zero_thickness(double u, double er) {
    const double u4 = u * u * u * u;
    const double a = 1 + std::log((u4 + std::pow(u / 52, 2)) / (u4 + 0.432)) / 49 +
                     std::log(1 + std::pow(u / 18.1, 3)) / 18.7;
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    return (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / u, -a * b);
}

QuasiStatic quasi_static(double u, double t_h, double er) {
    if (t_h <= 0) {
        const double e = eeff_zero_thickness(u, er);
        return {z0_air(u) / std::sqrt(e), e};
    }
    // The strip's thickness widens it: by du1 in air, by less (dur) in the
    // dielectric, which draws the field into the gap below.
    const double coth = 1 / std::tanh(std::sqrt(6.517 * u));
    const double du1 = t_h / std::numbers::pi * std::log(1 + 4 * std::numbers::e / (t_h * coth * coth));
    const double dur = (1 + 1 / std::cosh(std::sqrt(er - 1))) / 2 * du1;
    const double u1 = u + du1, ur = u + dur;
    const double er_r = eeff_zero_thickness(ur, er);
    const double ratio = z0_air(u1) / z0_air(ur);
    return {z0_air(ur) / std::sqrt(er_r), er_r * ratio * ratio};
}

}  // namespace lines
