/*
 * Formats a reflection coefficient for reading, as magnitude and angle or as an impedance,
 * rounding tiny negative values to a plain zero.
 */
#include "band/smith_chart_texts.h"

#include <cmath>

#include "band/band.h"
#include "draw/svg.h"
#include "twoport/reflection.h"

namespace kestrel::band {

std::string polar_text(Complex gamma) {
    const double angle = degrees(gamma);
    return draw::fixed(std::abs(gamma), 3) + "\u2220" + draw::fixed(std::fabs(angle) < 0.05 ? 0.0 : angle, 1) + "\u00b0";
}

std::string impedance_text(Complex gamma) {
    const Complex z = twoport::gamma_to_z(gamma);
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return "open";
    // No "-0.0": a reactance that rounds to zero is written +j0.0.
    const double x = std::fabs(z.imag()) < 0.05 ? 0.0 : z.imag();
    // The sign is written apart from the digits, hence the absolute value: -3.4 gives " - j3.4".
    return draw::fixed(z.real(), 1) + (x < 0 ? " - j" : " + j") + draw::fixed(std::fabs(x), 1) + " \u03a9";
}

}  // namespace kestrel::band
