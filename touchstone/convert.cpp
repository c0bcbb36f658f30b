/*
 * Turns a stored point's four value pairs into S-parameters at 50 ohms. The pairs become a complex
 * matrix, which is then taken as it stands, renormalised, or converted from Z, Y, H or G first,
 * depending on the encoding. The screens' path reuses this but bypasses the matrix for plain S at
 * 50 ohms. Results go out through reference parameters that are written only when the conversion
 * succeeds.
 */
#include "touchstone/convert.h"
#include "numeric/constants.h"

#include <cmath>
#include <numbers>

namespace touchstone::convert {
namespace {

constexpr Wide PI_L = numeric::PI_WIDE;

// The matrix order (11 12 21 22) from the points' (11 21 12 22).
TwoPortMatrix of_pairs(const ComplexL (&s)[4]) { return {s[0], s[2], s[1], s[3]}; }

// Version 2 immittances in ohms, siemens and mixed units, normalised to
// 50 ohms on both ports.
TwoPortMatrix normalised_to_50(Kind kind, const TwoPortMatrix& m) {
    const Wide z0 = 50;
    switch (kind) {
        case Kind::Z: return {m.p11 / z0, m.p12 / z0, m.p21 / z0, m.p22 / z0};
        case Kind::Y: return {m.p11 * z0, m.p12 * z0, m.p21 * z0, m.p22 * z0};
        // h11 is in ohms and h22 in siemens, so they scale opposite ways, while the two ratios
        // stay: at 50 ohms an h22 of 0.02 S becomes 1.
        case Kind::H: return {m.p11 / z0, m.p12, m.p21, m.p22 * z0};
        case Kind::G: return {m.p11 * z0, m.p12, m.p21, m.p22 / z0};
        case Kind::S: break;
    }
    return m;
}

// Z, Y, H or G values to S at 50 ohms: normalised to R (version 1), so S at
// R first, or in their units (version 2).
std::optional<TwoPortMatrix> converted(const TwoPortMatrix& m, const Encoding& encoding) {
    if (!encoding.normalised) return s_from(encoding.kind, normalised_to_50(encoding.kind, m));
    std::optional<TwoPortMatrix> at_r = s_from(encoding.kind, m);
    if (!at_r || encoding.r[0] == 50) return at_r;
    // The first reference is used for both ports, which holds because s_matrix refuses a
    // normalised point with two different ones before calling this.
    return renormalise(*at_r, encoding.r[0], encoding.r[0], 50);
}

void polar_of(const TwoPortMatrix& m, Wide (&mag)[4], Wide (&ang)[4]) {
    const ComplexL s[4] = {m.p11, m.p21, m.p12, m.p22};
    for (int e = 0; e < 4; ++e) {
        mag[e] = std::abs(s[e]);
        // A zero has no direction, and std::arg can give pi for one with a negative zero real
        // part, so its angle is set to 0.
        ang[e] = s[e] == ComplexL(0) ? 0 : degrees(std::arg(s[e]), Precision::single);
    }
}

}  // namespace

Wide magnitude(double a, Format format) { return format == Format::DB ? std::pow(10.0L, Wide(a) / 20) : Wide(a); }

Wide radians(Wide deg, Precision precision) {
    // Both directions use the same rounded constant, here as a divisor and in degrees as a factor,
    // so going there and back cancels its error.
    return precision == Precision::single ? deg / deg_per_rad_constant() : deg * (PI_L / 180);
}

Wide degrees(Wide rad, Precision precision) {
    return precision == Precision::single ? rad * deg_per_rad_constant() : rad * (180 / PI_L);
}

TwoPortMatrix pairs_matrix(const Point& p, Format format, Precision precision) {
    ComplexL s[4];
    for (int e = 0; e < 4; ++e) {
        if (format == Format::RI) {
            s[e] = {p.a[e], p.b[e]};
        } else {
            // A negative magnitude (a file may hold one) points the other way.
            const Wide mag = magnitude(p.a[e], format), rad = radians(p.b[e], precision);
            s[e] = {mag * std::cos(rad), mag * std::sin(rad)};
        }
    }
    return of_pairs(s);
}

Refusal s_matrix(const Encoding& encoding, const Point& point, Precision precision, TwoPortMatrix& s) {
    const TwoPortMatrix m = pairs_matrix(point, encoding.format, precision);
    std::optional<TwoPortMatrix> out;
    if (encoding.kind != Kind::S) {
        if (encoding.normalised && encoding.r[0] != encoding.r[1]) return Refusal::two_references;
        out = converted(m, encoding);
        if (!out) return Refusal::singular;
    } else {
        out = encoding.at_50() ? m : renormalise(m, encoding.r[0], encoding.r[1], 50);
        if (!out) return Refusal::not_renormalisable;
    }
    s = *out;
    return Refusal::none;
}

Refusal screen_values(const Encoding& encoding, const Point& p, Wide (&mag)[4], Wide (&ang)[4]) {
    // Plain S skips the trip through cosine and arctangent, so written angles survive unchanged:
    // 270 stays 270, where polar_of would give -90.
    if (encoding.kind == Kind::S && encoding.at_50()) {
        for (int e = 0; e < 4; ++e) {
            const Wide a = p.a[e], b = p.b[e];
            if (encoding.format == Format::RI) {
                mag[e] = std::hypot(a, b);
                ang[e] = (a == 0 && b == 0) ? 0 : degrees(std::atan2(b, a), Precision::single);
            } else {
                mag[e] = magnitude(p.a[e], encoding.format);
                ang[e] = b;
            }
        }
        return Refusal::none;
    }
    TwoPortMatrix s;
    const Refusal refusal = s_matrix(encoding, p, Precision::single, s);
    if (refusal == Refusal::none) polar_of(s, mag, ang);
    return refusal;
}

}  // namespace touchstone::convert
