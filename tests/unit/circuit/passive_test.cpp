// Passive circuits against the textbook: a ladder of series resistors and
// shunt capacitors against the product of its sections' chain matrices,
// its noise factor the inverse of its available gain from the source (a
// passive network at T0: F = 1 / GA = (1 - |S22|^2) / |S21|^2 from a
// matched source); a matched attenuator's noise factor is its loss.
#include <gtest/gtest.h>

#include <cmath>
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

TEST(PassiveCircuit, LadderAgainstItsChainMatrices) {
    const double f = 1e9, w = 2 * std::numbers::pi * f;
    const double r1 = 20, c1 = 3e-12, r2 = 75, c2 = 1e-12;
    const Complex j(0, 1);
    // in -R1- n1 -R2- out, C1 from n1 and C2 from out to ground.
    const Mat2 abcd = Mat2{1, r1, 0, 1} * Mat2{1, 0, j * w * c1, 1} * Mat2{1, r2, 0, 1} * Mat2{1, 0, j * w * c2, 1};
    for (double z0 : {50.0, 75.0}) {
        SCOPED_TRACE(z0);
        Circuit c = with_ports(z0);
        const auto in = *find_node(c, "in"), out = *find_node(c, "out"), n1 = node(c, "n1");
        c.parts = {circuit::resistor("R1", in, n1, r1), circuit::capacitor("C1", n1, GROUND, c1),
                   circuit::resistor("R2", n1, out, r2), circuit::capacitor("C2", out, GROUND, c2)};
        const auto n = solved(c, f);
        const Mat2 s = twoport::abcd_to_s(abcd, z0);
        EXPECT_LT(distance(twoport::abcd_to_s(n.abcd, z0), s), 1e-14);
        EXPECT_NEAR(twoport::noise_factor_zs(n.ca, z0), (1 - std::norm(s.m22)) / std::norm(s.m21), 1e-12);
    }
}

TEST(PassiveCircuit, MatchedAttenuatorsNoiseFactorIsTheirLoss) {
    for (double db : {1.0, 3.0, 6.0, 20.0}) {
        SCOPED_TRACE(db);
        const double k = std::pow(10, db / 20), z0 = 50;
        Circuit tee = with_ports(), pi = with_ports();
        const auto in = *find_node(tee, "in"), out = *find_node(tee, "out"), mid = node(tee, "mid");
        const double arm = z0 * (k - 1) / (k + 1), leg = 2 * z0 * k / (k * k - 1);
        tee.parts = {circuit::resistor("R1", in, mid, arm), circuit::resistor("R2", mid, GROUND, leg),
                     circuit::resistor("R3", mid, out, arm)};
        const double shunt = z0 * (k + 1) / (k - 1), series = z0 * (k * k - 1) / (2 * k);
        pi.parts = {circuit::resistor("R1", in, GROUND, shunt), circuit::resistor("R2", in, out, series),
                    circuit::resistor("R3", out, GROUND, shunt)};
        for (const Circuit* c : {&tee, &pi}) {
            const auto n = solved(*c, 1e9);
            const Mat2 s = twoport::abcd_to_s(n.abcd);
            EXPECT_NEAR(std::abs(s.m11), 0, 1e-14);
            EXPECT_NEAR(std::abs(s.m21), 1 / k, 1e-14);
            EXPECT_NEAR(twoport::noise_factor_zs(n.ca, 50.0), k * k, 1e-12 * k * k);
            // Its lowest noise figure is from the matched source too.
            EXPECT_NEAR(twoport::noise_params(n).fmin, k * k, 1e-10 * k * k);
        }
    }
}

}  // namespace
