// A stored point's S-parameters at 50 ohms in double precision, and the
// magnitudes and angles a file wrote.
#include "touchstone/values.h"

#include <cmath>
#include <numbers>

#include "touchstone/convert.h"
#include "numeric/constants.h"

namespace touchstone {

SMatrix s_at_50(const Encoding& encoding, const Point& p) {
    SMatrix out;
    if (encoding.plain()) {
        // The usual file: magnitudes and angles at 50 ohms, no arithmetic
        // beyond the complex value itself.
        for (int e = 0; e < 4; ++e) {
            const double mag = p.a[e], rad = p.b[e] * (numeric::PI_DOUBLE / 180);
            out.s[e] = {mag * std::cos(rad), mag * std::sin(rad)};
        }
        return out;
    }
    TwoPortMatrix m;
    if (encoding.kind == Kind::S && encoding.at_50())
        m = convert::pairs_matrix(p, encoding.format, Precision::full);
    else if (convert::s_matrix(encoding, p, Precision::full, m) != convert::Refusal::none)
        return out;  // not after a reading without error, which has checked every point
    const ComplexL s[4] = {m.p11, m.p21, m.p12, m.p22};
    for (int e = 0; e < 4; ++e) out.s[e] = {static_cast<double>(s[e].real()), static_cast<double>(s[e].imag())};
    return out;
}

bool written_polar(const Encoding& encoding, const Point& p, Polar (&out)[4]) {
    if (encoding.kind != Kind::S || !encoding.at_50() || encoding.format == Format::RI) return false;
    for (int e = 0; e < 4; ++e) out[e] = {static_cast<double>(convert::magnitude(p.a[e], encoding.format)), p.b[e]};
    return true;
}

}  // namespace touchstone
