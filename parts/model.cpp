#include "parts/model.h"

#include <cmath>
#include <limits>

#include "numeric/constants.h"
#include "twoport/convert.h"

namespace parts {
namespace {

using Complex = std::complex<double>;
constexpr double TWO_PI = 2 * numeric::PI_DOUBLE;
constexpr double NONE = std::numeric_limits<double>::infinity();

double given(const std::optional<double>& figure) { return figure.value_or(0.0); }

// A series branch with a capacitance across it.
Complex with_across(Complex series, double cp, double w) {
    return cp > 0 ? series / (1.0 + Complex(0, w * cp) * series) : series;
}

}  // namespace

double coil_resistance(const Part& inductor, double f_hz) {
    const double q = given(inductor.model.q), q_at = given(inductor.model.q_at);
    if (q <= 0 || q_at <= 0) return 0;
    return TWO_PI * q_at * inductor.value / q * std::sqrt(f_hz / q_at);
}

Complex impedance(const Part& part, double f_hz) {
    const double w = TWO_PI * f_hz;
    const Model& m = part.model;
    switch (part.kind) {
    case Kind::C: return Complex(given(m.esr), w * given(m.esl) - 1 / (w * part.value));
    case Kind::L: return with_across(Complex(coil_resistance(part, f_hz), w * part.value), given(m.cp), w);
    case Kind::R: return with_across(Complex(part.value, w * given(m.esl)), given(m.cp), w);
    }
    return 0;
}

twoport::Mat2 series_s_parameters(Complex z, double z0) {
    return twoport::abcd_to_s(twoport::Mat2{1.0, z, 0.0, 1.0}, z0);
}

double self_resonance(const Part& part) {
    const Model& m = part.model;
    const double cp = given(m.cp);
    switch (part.kind) {
    case Kind::C: {
        const double esl = given(m.esl);
        return esl > 0 ? 1 / (TWO_PI * std::sqrt(esl * part.value)) : NONE;
    }
    case Kind::L: {
        if (cp <= 0) return NONE;
        // R(w)^2 = k w: w^2 + (k / L^2) w - 1 / (L cp) = 0, its positive root.
        const double r_at = coil_resistance(part, 1.0);  // R at 1 Hz: R^2 = r_at^2 f
        const double b = r_at * r_at / TWO_PI / (part.value * part.value);
        const double c = 1 / (part.value * cp);
        return (2 * c / (b + std::sqrt(b * b + 4 * c))) / TWO_PI;
    }
    case Kind::R: {
        const double esl = given(m.esl), r = part.value;
        if (cp <= 0 || esl <= 0 || cp * r * r >= esl) return NONE;
        return std::sqrt(1 / (esl * cp) - r * r / (esl * esl)) / TWO_PI;
    }
    }
    return NONE;
}

}  // namespace parts
