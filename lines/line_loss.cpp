#include "lines/line_loss.h"

#include <cmath>
#include <numbers>

#include "lines/wave.h"

namespace lines {

double skin_depth(double rho, double f_hz) { return std::sqrt(rho / (std::numbers::pi * f_hz * MU0)); }

double surface_resistance(double rho, double t, double f_hz) {
    const double delta = skin_depth(rho, f_hz);
    if (t <= 0) return rho / delta;
    return rho / (delta * -std::expm1(-t / delta));
}

double roughness_factor(double rough, double rho, double f_hz) {
    const double r = rough / skin_depth(rho, f_hz);
    return 1 + 2 / std::numbers::pi * std::atan(1.4 * r * r);
}

double conductor_loss(double z0, double w, double rho, double t, double rough, double f_hz) {
    if (rho <= 0 || f_hz <= 0) return 0;
    const double current = std::exp(-1.2 * std::pow(z0 / ETA0, 0.7));
    return surface_resistance(rho, t, f_hz) / (z0 * w) * current * roughness_factor(rough, rho, f_hz);
}

double dielectric_loss(double er, double eeff, double tand, double f_hz) {
    if (er <= 1 || tand <= 0) return 0;
    const double k0 = 2 * std::numbers::pi * f_hz / C0;
    return k0 * er * (eeff - 1) * tand / (2 * std::sqrt(eeff) * (er - 1));
}

}  // namespace lines
