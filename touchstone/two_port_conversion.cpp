#include "touchstone/two_port_conversion.h"

#include <cmath>

#include "touchstone/matrix.h"
#include "touchstone/touchstone.h"

namespace touchstone {
namespace matrix {

using L = long double;

bool finite(const TwoPortMatrix& m) {
    return std::isfinite(std::abs(m.p11)) && std::isfinite(std::abs(m.p12)) &&
           std::isfinite(std::abs(m.p21)) && std::isfinite(std::abs(m.p22));
}

std::optional<TwoPortMatrix> checked(const TwoPortMatrix& m) {
    if (!finite(m)) return std::nullopt;
    return m;
}

std::optional<TwoPortMatrix> finite_only(const std::optional<TwoPortMatrix>& m) {
    if (!m) return std::nullopt;
    return checked(*m);
}

// (A)(B)^-1 for two-port matrices.
std::optional<TwoPortMatrix> times_inverse(const TwoPortMatrix& a, const TwoPortMatrix& b) {
    const ComplexL det = b.p11 * b.p22 - b.p12 * b.p21;
    if (det == ComplexL(0) || !std::isfinite(std::abs(det))) return std::nullopt;
    const ComplexL i11 = b.p22 / det, i12 = -b.p12 / det, i21 = -b.p21 / det, i22 = b.p11 / det;
    return TwoPortMatrix{a.p11 * i11 + a.p12 * i21, a.p11 * i12 + a.p12 * i22,
                         a.p21 * i11 + a.p22 * i21, a.p21 * i12 + a.p22 * i22};
}

TwoPortMatrix identity_minus(const TwoPortMatrix& m) { return {L(1) - m.p11, -m.p12, -m.p21, L(1) - m.p22}; }
TwoPortMatrix identity_plus(const TwoPortMatrix& m) { return {L(1) + m.p11, m.p12, m.p21, L(1) + m.p22}; }
TwoPortMatrix minus_identity(const TwoPortMatrix& m) { return {m.p11 - L(1), m.p12, m.p21, m.p22 - L(1)}; }

}  // namespace matrix

using namespace matrix;

namespace {

// The hybrid forms have no matrix identity; with delta = (p11 + 1)(p22 + 1)
// - p12 p21 the standard expressions follow.
std::optional<TwoPortMatrix> s_from_h(const TwoPortMatrix& h) {
    const ComplexL delta = (h.p11 + L(1)) * (h.p22 + L(1)) - h.p12 * h.p21;
    if (delta == ComplexL(0)) return std::nullopt;
    return checked({((h.p11 - L(1)) * (h.p22 + L(1)) - h.p12 * h.p21) / delta, L(2) * h.p12 / delta,
                    L(-2) * h.p21 / delta, ((L(1) + h.p11) * (L(1) - h.p22) + h.p12 * h.p21) / delta});
}

// G is H with the ports' roles exchanged.
std::optional<TwoPortMatrix> s_from_g(const TwoPortMatrix& g) {
    const ComplexL delta = (g.p11 + L(1)) * (g.p22 + L(1)) - g.p12 * g.p21;
    if (delta == ComplexL(0)) return std::nullopt;
    return checked({((L(1) - g.p11) * (L(1) + g.p22) + g.p12 * g.p21) / delta, L(-2) * g.p12 / delta,
                    L(2) * g.p21 / delta, ((L(1) + g.p11) * (g.p22 - L(1)) - g.p12 * g.p21) / delta});
}

}  // namespace

std::optional<TwoPortMatrix> s_from(Kind kind, const TwoPortMatrix& n) {
    switch (kind) {
        case Kind::S: return checked(n);
        case Kind::Z: return finite_only(times_inverse(minus_identity(n), identity_plus(n)));  // (z - I)(z + I)^-1
        case Kind::Y: return finite_only(times_inverse(identity_minus(n), identity_plus(n)));  // (I - y)(I + y)^-1
        case Kind::H: return s_from_h(n);
        case Kind::G: return s_from_g(n);
    }
    return std::nullopt;
}

// z = (I + S)(I - S)^-1; the factors commute.
std::optional<TwoPortMatrix> z_from_s(const TwoPortMatrix& s) {
    return finite_only(times_inverse(identity_plus(s), identity_minus(s)));
}

// With the power waves of each port, a' = k (a - rho b) and b' = k (b - rho a),
// where rho = (r_new - r) / (r_new + r) and k = (r + r_new) / (2 sqrt(r r_new)):
// S' = K (S - P)(I - P S)^-1 K^-1 for the diagonal P and K. Without forming Z,
// a device whose I - S is singular (where Z does not exist) still converts;
// with one reference on both ports K drops out. A result beyond range is
// left for the caller to find.
std::optional<TwoPortMatrix> renormalise(const TwoPortMatrix& s, L r1, L r2, L r_new) {
    const L rho1 = (r_new - r1) / (r_new + r1), rho2 = (r_new - r2) / (r_new + r2);
    if (!std::isfinite(rho1) || !std::isfinite(rho2)) return std::nullopt;
    const TwoPortMatrix n{s.p11 - rho1, s.p12, s.p21, s.p22 - rho2};
    const TwoPortMatrix m{L(1) - rho1 * s.p11, -rho1 * s.p12, -rho2 * s.p21, L(1) - rho2 * s.p22};
    std::optional<TwoPortMatrix> out = times_inverse(n, m);
    if (!out || r1 == r2) return out;
    const L k1 = (r1 + r_new) / (2 * std::sqrt(r1 * r_new)), k2 = (r2 + r_new) / (2 * std::sqrt(r2 * r_new));
    out->p12 *= k1 / k2;
    out->p21 *= k2 / k1;
    return out;
}

}  // namespace touchstone
