// A circuit no cascade holds: a transistor with a lossy inductor from its
// common terminal to ground (series feedback), behind a capacitor to
// ground with its series inductance and resistance at the input. Checked
// against a second method: the transistor and the feedback inductor in
// series connection (Z' = Z + zf [[1, 1], [1, 1]], their noise added in Z
// form, CZ' = CZ + Re(zf) [[1, 1], [1, 1]]), then the shunt branch ahead
// of it by chain matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "build.h"
#include "twoport/convert.h"
#include "twoport/noisy_twoport.h"

namespace {

using circuit::Circuit;
using circuit::GROUND;
using circuit::testing::distance;
using circuit::testing::solved;
using circuit::testing::with_ports;
using twoport::Complex;
using twoport::Mat2;

constexpr double F = 915e6, W = 2 * std::numbers::pi * F;

Complex degrees(double magnitude, double deg) { return std::polar(magnitude, deg * std::numbers::pi / 180); }

// BFU520 (5 V, 10 mA) at 915 MHz, rounded.
const Mat2 S{degrees(0.4714, -151.3), degrees(0.05424, 48.28), degrees(8.205, 92.49), degrees(0.4193, -54.65)};
const twoport::NoiseParams NOISE{std::pow(10, 0.947 / 10), degrees(0.089, 161.4), 4.66};

struct Feedback {
    double le, re;       // the common lead's inductor and its loss
    double c, lc, rc;    // the input's shunt capacitor, its series inductance and resistance
};

Circuit feedback_circuit(const Feedback& f) {
    Circuit c = with_ports();
    const auto in = *find_node(c, "in"), out = *find_node(c, "out");
    const auto e = node(c, "e"), m = node(c, "m");
    auto table = std::make_shared<circuit::NPortTable>();
    table->ports = 2;
    table->samples = {circuit::two_port_sample(F, S, NOISE)};
    c.parts = {circuit::capacitor("C1", in, m, f.c, f.rc), circuit::inductor("LC1", m, GROUND, f.lc),
               circuit::three_terminal("X1", in, out, e, table), circuit::inductor("LE", e, GROUND, f.le, f.re)};
    return c;
}

// The second method: Z form for the series feedback, chain form for the shunt branch.
twoport::NoisyTwoPort by_series_connection(const Feedback& f) {
    const Mat2 ones{1, 1, 1, 1}, abcd = twoport::s_to_abcd(S);
    const Mat2 to_chain{1, -abcd.m11, 0, -abcd.m21};  // CA = T CZ T^H
    const Mat2 cz = twoport::inverse(to_chain) * twoport::ca_from_noise(NOISE) *
                    twoport::conj_transpose(twoport::inverse(to_chain));
    const Complex zf(f.re, W * f.le);
    const Mat2 z = twoport::s_to_z(S) + zf * ones;
    const Mat2 cz_fed = cz + Complex(f.re) * ones;
    const twoport::NoisyTwoPort device{twoport::z_to_abcd(z), twoport::ca_from_cz(cz_fed, twoport::z_to_abcd(z))};
    const Complex z_branch(f.rc, W * f.lc - 1 / (W * f.c));
    return twoport::cascade(twoport::shunt_element(1.0 / z_branch), device);
}

TEST(SeriesFeedback, AgreesWithTheSeriesConnectionOfTwoPorts) {
    const Feedback cases[] = {
        {1.0e-9, 0.0, 2.2e-12, 0.4e-9, 0.0},   // lossless parts
        {0.8e-9, 0.5, 1.5e-12, 0.4e-9, 0.2},   // lossy parts
        {3.3e-9, 2.0, 10e-12, 1.0e-9, 1.0},    // strong feedback
    };
    for (const Feedback& f : cases) {
        SCOPED_TRACE(f.le);
        const auto nodal = solved(feedback_circuit(f), F);
        const auto want = by_series_connection(f);
        EXPECT_LT(distance(twoport::s_params(nodal), twoport::s_params(want)), 1e-12);
        const double nf = twoport::noise_factor_zs(nodal), nf_want = twoport::noise_factor_zs(want);
        EXPECT_NEAR(nf, nf_want, 1e-12 * nf_want);
        const auto p = twoport::noise_params(nodal), q = twoport::noise_params(want);
        EXPECT_NEAR(p.fmin, q.fmin, 1e-12);
        EXPECT_NEAR(std::abs(p.gamma_opt - q.gamma_opt), 0, 1e-10);
        EXPECT_NEAR(p.rn, q.rn, 1e-10 * q.rn);
    }
}

TEST(SeriesFeedback, FeedbackChangesTheAmplifier) {
    // Not a circuit whose common lead does nothing: the inductor moves S11
    // and the noise figure.
    const auto fed = solved(feedback_circuit({1.0e-9, 0.5, 2.2e-12, 0.4e-9, 0.2}), F);
    const auto bare = solved(feedback_circuit({0, 0, 2.2e-12, 0.4e-9, 0.2}), F);
    EXPECT_GT(std::abs(twoport::s_params(fed).m11 - twoport::s_params(bare).m11), 0.05);
    EXPECT_GT(std::abs(twoport::noise_factor_zs(fed) - twoport::noise_factor_zs(bare)), 1e-3);
}

}  // namespace
