// One network row of a file to a point at 50 ohms on both ports, in double
// precision: the band analysis works from the file's own digits.
#include <cmath>

#include "touchstone/arithmetic.h"
#include "touchstone/parse.h"

namespace touchstone::parse {

using namespace text;

namespace {


constexpr double PI = 3.14159265358979323846;
constexpr Wide PI_L = 3.141592653589793238462643383279502884L;

// A pair as written (magnitude and angle, dB and angle, or real and
// imaginary parts) to a complex value in extended precision.
ComplexL pair_value(double a, double b, Format format) {
    if (format == Format::RI) return {a, b};
    const Wide mag = format == Format::DB ? std::pow(10.0L, static_cast<Wide>(a) / 20) : static_cast<Wide>(a);
    const Wide rad = static_cast<Wide>(b) * (PI_L / 180);
    return {mag * std::cos(rad), mag * std::sin(rad)};
}

// The pairs of a row (S11 S21 S12 S22 order) as a matrix.
TwoPortMatrix matrix_of(const double (&n)[9], Format format) {
    return {pair_value(n[1], n[2], format), pair_value(n[5], n[6], format), pair_value(n[3], n[4], format),
            pair_value(n[7], n[8], format)};
}

// S data at 50 ohms are used as written: each pair's magnitude, and the
// angle as written, must fit a single (worked out as the screens' reading
// does, so that both take the same files).
bool pairs_fit_single(const double (&n)[9], Format format) {
    for (int e = 0; e < 4; ++e) {
        const Wide a = n[1 + 2 * e], b = n[2 + 2 * e];
        const Wide mag = format == Format::MA ? a : format == Format::DB ? std::pow(10.0L, a / 20) : std::hypot(a, b);
        if (!fits_single(mag) || (format != Format::RI && !fits_single(b))) return false;
    }
    return true;
}

}  // namespace

// The checks are those of the single-precision point, so that a file reads
// alike for the screens and for the band.
Failure wide_network_point(const double (&n)[9], const Options& options, int version, int line,
                           TouchstoneWidePoint& point) {
    auto fail = [&](std::string problem) { return TouchstoneError{std::move(problem), line}; };
    if (!fits_single(n[0])) return fail("Number too large");
    point.freq = n[0];
    if (options.format == Format::MA && options.kind == ParameterKind::S && options.r[0] == 50 && options.r[1] == 50) {
        // The usual file: magnitudes and angles at 50 ohms, no arithmetic
        // beyond the complex value itself.
        for (int e = 0; e < 4; ++e) {
            const double mag = n[1 + 2 * e], deg = n[2 + 2 * e];
            if (!fits_single(mag) || !fits_single(deg)) return fail("Number too large");
            const double rad = deg * (PI / 180);
            point.s[e] = {mag * std::cos(rad), mag * std::sin(rad)};
        }
        return std::nullopt;
    }
    TwoPortMatrix m = matrix_of(n, options.format);
    if (options.kind == ParameterKind::S && options.r[0] == 50 && options.r[1] == 50) {
        if (!pairs_fit_single(n, options.format)) return fail("Number too large");
    } else if (options.kind != ParameterKind::S) {
        if (version == 1 && options.r[0] != options.r[1])
            return fail(std::string(kind_name(options.kind)) + "-parameters normalised to two references");
        std::optional<TwoPortMatrix> s = converted(m, options, version);
        if (!s) return fail(std::string(kind_name(options.kind)) + "-parameters without S-parameters (singular)");
        m = *s;
    } else if (options.r[0] != 50 || options.r[1] != 50) {
        std::optional<TwoPortMatrix> s = renormalise(m, options.r[0], options.r[1], 50);
        if (!s) return fail("S-parameters cannot be renormalised");
        m = *s;
    }
    const ComplexL s[4] = {m.p11, m.p21, m.p12, m.p22};
    for (int e = 0; e < 4; ++e) {
        if (!fits_single(std::abs(s[e]))) return fail("Number too large");
        point.s[e] = {static_cast<double>(s[e].real()), static_cast<double>(s[e].imag())};
    }
    return std::nullopt;
}

}  // namespace touchstone::parse
