// S-parameters against complex port impedances, as field solvers export
// them, moved to a real reference through the impedance matrix. With the
// port impedances z1, z2 on the diagonal of Zc and M = (I + S)(I - S)^-1:
//   travelling waves, a = (V + z I) / (2 sqrt z), b = (V - z I) / (2 sqrt z),
//     Z = D M D with D = diag(sqrt z) (the principal roots);
//   power waves, a = (V + z I) / (2 sqrt(Re z)), b = (V - z* I) / (2 sqrt(Re z)),
//     Z = R^-1 (Zc* + Zc S)(I - S)^-1 R with R = diag(sqrt(Re z));
//   pseudo-waves, a = k (V + z I), b = k (V - z I), k = sqrt(Re z) / (2 |z|),
//     Z = K^-1 M K Zc with K = diag(k).
// With a real reference the three agree: S = (Z - r)(Z + r)^-1.
#include <cmath>

#include "touchstone/matrix.h"
#include "touchstone/touchstone.h"
#include "touchstone/two_port_conversion.h"

namespace touchstone {
namespace {

using L = long double;

// diag(p) M diag(q).
TwoPortMatrix scaled(const TwoPortMatrix& m, const ComplexL (&p)[2], const ComplexL (&q)[2]) {
    return {p[0] * m.p11 * q[0], p[0] * m.p12 * q[1], p[1] * m.p21 * q[0], p[1] * m.p22 * q[1]};
}

std::optional<TwoPortMatrix> z_of(const TwoPortMatrix& s, const ComplexL (&z)[2], Waves waves) {
    const ComplexL one(1);
    if (waves == Waves::power) {
        const L r[2] = {std::sqrt(z[0].real()), std::sqrt(z[1].real())};
        const TwoPortMatrix n{std::conj(z[0]) + z[0] * s.p11, z[0] * s.p12, z[1] * s.p21,
                              std::conj(z[1]) + z[1] * s.p22};
        std::optional<TwoPortMatrix> m = matrix::times_inverse(n, matrix::identity_minus(s));
        if (!m) return std::nullopt;
        return scaled(*m, {one / r[0], one / r[1]}, {r[0], r[1]});
    }
    std::optional<TwoPortMatrix> m = matrix::times_inverse(matrix::identity_plus(s), matrix::identity_minus(s));
    if (!m) return std::nullopt;
    if (waves == Waves::pseudo) {
        const L k[2] = {std::sqrt(z[0].real()) / std::abs(z[0]), std::sqrt(z[1].real()) / std::abs(z[1])};
        return scaled(*m, {one / k[0], one / k[1]}, {k[0] * z[0], k[1] * z[1]});
    }
    const ComplexL d[2] = {std::sqrt(z[0]), std::sqrt(z[1])};
    return scaled(*m, d, d);
}

}  // namespace

std::optional<TwoPortMatrix> renormalise_from(const TwoPortMatrix& s, const ComplexL (&z)[2], Waves waves, L r_new) {
    for (const ComplexL& port : z) {
        // Power and pseudo-waves need a resistive part to scale by.
        if (!std::isfinite(std::abs(port)) || port == ComplexL(0)) return std::nullopt;
        if (waves != Waves::traveling && !(port.real() > 0)) return std::nullopt;
    }
    std::optional<TwoPortMatrix> z_matrix = z_of(s, z, waves);
    if (!z_matrix || !matrix::finite(*z_matrix)) return std::nullopt;
    const TwoPortMatrix& m = *z_matrix;
    return s_from(Kind::Z, {m.p11 / r_new, m.p12 / r_new, m.p21 / r_new, m.p22 / r_new});
}

}  // namespace touchstone
