// One network row of a file to a point at 50 ohms on both ports.
#include <cmath>

#include "touchstone/arithmetic.h"
#include "touchstone/parse.h"
#include "touchstone/two_port_conversion.h"

namespace touchstone::parse {

using namespace text;

namespace {


// The pairs of a row (S11 S21 S12 S22 order) as linear magnitude and angle.
void magnitudes_and_angles(const double (&n)[9], Format format, Wide (&mag)[4], Wide (&ang)[4]) {
    const Wide deg = deg_per_rad_constant();
    for (int e = 0; e < 4; ++e) {
        const Wide a = n[1 + 2 * e], b = n[2 + 2 * e];
        switch (format) {
            case Format::MA: mag[e] = a, ang[e] = b; break;
            case Format::DB: mag[e] = std::pow(10.0L, a / 20), ang[e] = b; break;
            case Format::RI:
                mag[e] = std::hypot(a, b);
                ang[e] = (a == 0 && b == 0) ? 0 : std::atan2(b, a) * deg;
                break;
        }
    }
}

TwoPortMatrix matrix_of(const Wide (&mag)[4], const Wide (&ang)[4]) {
    const Wide deg = deg_per_rad_constant();
    ComplexL s[4];
    for (int e = 0; e < 4; ++e) s[e] = std::polar(mag[e], ang[e] / deg);
    return TwoPortMatrix{s[0], s[2], s[1], s[3]};
}

void to_magnitudes_and_angles(const TwoPortMatrix& m, Wide (&mag)[4], Wide (&ang)[4]) {
    const Wide deg = deg_per_rad_constant();
    const ComplexL s[4] = {m.p11, m.p21, m.p12, m.p22};
    for (int e = 0; e < 4; ++e) {
        mag[e] = std::abs(s[e]);
        ang[e] = s[e] == ComplexL(0) ? 0 : std::arg(s[e]) * deg;
    }
}

}  // namespace

const char* kind_name(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::S: return "S";
        case ParameterKind::Y: return "Y";
        case ParameterKind::Z: return "Z";
        case ParameterKind::H: return "H";
        case ParameterKind::G: return "G";
    }
    return "";
}

namespace {

// Version 2 immittances in ohms, siemens and mixed units, normalised to
// 50 ohms on both ports.
TwoPortMatrix normalised_to_50(ParameterKind kind, TwoPortMatrix m) {
    const Wide z0 = 50;
    switch (kind) {
        case ParameterKind::Z: return {m.p11 / z0, m.p12 / z0, m.p21 / z0, m.p22 / z0};
        case ParameterKind::Y: return {m.p11 * z0, m.p12 * z0, m.p21 * z0, m.p22 * z0};
        case ParameterKind::H: return {m.p11 / z0, m.p12, m.p21, m.p22 * z0};
        case ParameterKind::G: return {m.p11 * z0, m.p12, m.p21, m.p22 / z0};
        case ParameterKind::S: break;
    }
    return m;
}

}  // namespace

// Z, Y, H or G values of a row to S at 50 ohms: in version 1 normalised to
// R (so S at R first), in version 2 in their units.
std::optional<TwoPortMatrix> converted(const TwoPortMatrix& m, const Options& options, int version) {
    if (version == 2) return s_from(options.kind, normalised_to_50(options.kind, m));
    std::optional<TwoPortMatrix> at_r = s_from(options.kind, m);
    if (!at_r || options.r[0] == 50) return at_r;
    return renormalise(*at_r, options.r[0], options.r[0], 50);
}

// Magnitude-angle S data at 50 ohms are taken exactly as written.
Failure network_point(const double (&n)[9], const Options& options, int version, int line, TouchstonePoint& point) {
    auto fail = [&](std::string problem) { return TouchstoneError{std::move(problem), line}; };
    if (!fits_single(n[0])) return fail("Number too large");
    point.freq = static_cast<float>(n[0]);
    if (options.format == Format::MA && options.kind == ParameterKind::S && options.r[0] == 50 && options.r[1] == 50) {
        for (int e = 0; e < 4; ++e) {
            if (!fits_single(n[1 + 2 * e]) || !fits_single(n[2 + 2 * e])) return fail("Number too large");
            point.mag[e] = static_cast<float>(n[1 + 2 * e]);
            point.ang[e] = static_cast<float>(n[2 + 2 * e]);
        }
        return std::nullopt;
    }
    Wide mag[4], ang[4];
    magnitudes_and_angles(n, options.format, mag, ang);
    if (options.kind != ParameterKind::S) {
        if (version == 1 && options.r[0] != options.r[1])
            return fail(std::string(kind_name(options.kind)) + "-parameters normalised to two references");
        TwoPortMatrix m = matrix_of(mag, ang);
        if (options.format == Format::RI) m = {{n[1], n[2]}, {n[5], n[6]}, {n[3], n[4]}, {n[7], n[8]}};
        std::optional<TwoPortMatrix> s = converted(m, options, version);
        if (!s) return fail(std::string(kind_name(options.kind)) + "-parameters without S-parameters (singular)");
        to_magnitudes_and_angles(*s, mag, ang);
    } else if (options.r[0] != 50 || options.r[1] != 50) {
        std::optional<TwoPortMatrix> s = renormalise(matrix_of(mag, ang), options.r[0], options.r[1], 50);
        if (!s) return fail("S-parameters cannot be renormalised");
        to_magnitudes_and_angles(*s, mag, ang);
    }
    for (int e = 0; e < 4; ++e) {
        if (!fits_single(mag[e]) || !fits_single(ang[e])) return fail("Number too large");
        point.mag[e] = static_cast<float>(mag[e]);
        point.ang[e] = static_cast<float>(ang[e]);
    }
    return std::nullopt;
}

}  // namespace touchstone::parse
