// The two-port conversions by their properties: round trips, the identity
// of a move to the same reference, and the hybrid forms against the
// impedance form they are derived from.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "touchstone/touchstone.h"
#include "touchstone/two_port_conversion.h"

namespace touchstone {
namespace {

using L = long double;

// Devices: a transistor-like one, a reciprocal passive one, and random ones
// inside the unit circle.
std::vector<TwoPortMatrix> devices() {
    std::vector<TwoPortMatrix> out = {
        {std::polar(.8L, -1.0L), std::polar(.05L, .7L), std::polar(5.0L, 2.1L), std::polar(.6L, -.5L)},
        {{.1L, .2L}, {.7L, -.3L}, {.7L, -.3L}, {-.2L, .1L}},
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<double> mag(0, .9), ang(-3.14159, 3.14159);
    for (int k = 0; k < 20; ++k) {
        auto s = [&] { return std::polar(static_cast<L>(mag(random)), static_cast<L>(ang(random))); };
        out.push_back({s(), s(), s(), s()});
    }
    return out;
}

void expect_near(const TwoPortMatrix& a, const TwoPortMatrix& b, L tolerance) {
    EXPECT_LE(std::abs(a.p11 - b.p11), tolerance);
    EXPECT_LE(std::abs(a.p12 - b.p12), tolerance);
    EXPECT_LE(std::abs(a.p21 - b.p21), tolerance);
    EXPECT_LE(std::abs(a.p22 - b.p22), tolerance);
}

// y = z^-1.
TwoPortMatrix inverse(const TwoPortMatrix& z) {
    const ComplexL det = z.p11 * z.p22 - z.p12 * z.p21;
    return {z.p22 / det, -z.p12 / det, -z.p21 / det, z.p11 / det};
}

TEST(TwoPortConversion, RoundTripsThroughZAndY) {
    for (const TwoPortMatrix& s : devices()) {
        auto z = z_from_s(s);
        ASSERT_TRUE(z);
        expect_near(*s_from(Kind::Z, *z), s, 1e-12L);
        expect_near(*s_from(Kind::Y, inverse(*z)), s, 1e-12L);
    }
}

// H and G from Z: h11 = det z / z22, h12 = z12 / z22, h21 = -z21 / z22,
// h22 = 1 / z22; g11 = 1 / z11, g12 = -z12 / z11, g21 = z21 / z11,
// g22 = det z / z11. Each must give the S the Z gives.
TEST(TwoPortConversion, HybridFormsAgreeWithZ) {
    for (const TwoPortMatrix& s : devices()) {
        const TwoPortMatrix z = *z_from_s(s);
        const ComplexL det = z.p11 * z.p22 - z.p12 * z.p21;
        const TwoPortMatrix h{det / z.p22, z.p12 / z.p22, -z.p21 / z.p22, L(1) / z.p22};
        const TwoPortMatrix g{L(1) / z.p11, -z.p12 / z.p11, z.p21 / z.p11, det / z.p11};
        expect_near(*s_from(Kind::H, h), s, 1e-12L);
        expect_near(*s_from(Kind::G, g), s, 1e-12L);
    }
}

TEST(TwoPortConversion, RenormalisingToTheSameReferenceChangesNothing) {
    for (const TwoPortMatrix& s : devices()) {
        const TwoPortMatrix same = *renormalise(s, 50, 50, 50);
        EXPECT_EQ(same.p11, s.p11);
        EXPECT_EQ(same.p12, s.p12);
        EXPECT_EQ(same.p21, s.p21);
        EXPECT_EQ(same.p22, s.p22);
    }
}

TEST(TwoPortConversion, RenormalisingThereAndBackReturnsTheStart) {
    for (const TwoPortMatrix& s : devices()) {
        // 50 -> 25 -> 50 on both ports, and per port through 25 and 75.
        expect_near(*renormalise(*renormalise(s, 50, 50, 25), 25, 25, 50), s, 1e-12L);
        const TwoPortMatrix at_50 = *renormalise(s, 25, 75, 50);
        // Back: from 50 to 25 on port 1 and 75 on port 2 is the inverse move.
        const TwoPortMatrix z50 = *z_from_s(at_50);
        const TwoPortMatrix scaled{z50.p11 * L(50) / L(25), z50.p12 * L(50) / std::sqrt(L(25) * 75),
                                   z50.p21 * L(50) / std::sqrt(L(25) * 75), z50.p22 * L(50) / L(75)};
        expect_near(*s_from(Kind::Z, scaled), s, 1e-12L);
    }
}

// Per-port references agree with the impedance route: Z = sqrt(R) (I - S)^-1
// (I + S) sqrt(R), then S' at 50 ohms from Z / 50.
TEST(TwoPortConversion, PerPortRenormalisationAgreesWithTheImpedanceRoute) {
    for (const TwoPortMatrix& s : devices()) {
        const L r1 = 50, r2 = 25;
        const TwoPortMatrix z = *z_from_s(s);  // normalised: z_ij = Z_ij / sqrt(r_i r_j)
        const TwoPortMatrix z_over_50{z.p11 * r1 / L(50), z.p12 * std::sqrt(r1 * r2) / L(50), z.p21 * std::sqrt(r1 * r2) / L(50),
                                      z.p22 * r2 / L(50)};
        expect_near(*renormalise(s, r1, r2, 50), *s_from(Kind::Z, z_over_50), 1e-12L);
    }
}

TEST(TwoPortConversion, NoResultWhereTheMatrixIsSingular) {
    const TwoPortMatrix minus_identity{-1, 0, 0, -1};
    EXPECT_FALSE(s_from(Kind::Z, minus_identity));
    EXPECT_FALSE(s_from(Kind::Y, minus_identity));
    EXPECT_FALSE(s_from(Kind::H, minus_identity));
    EXPECT_FALSE(s_from(Kind::G, minus_identity));
    // S = I: an open circuit on both ports has no Z, and still a Y (0).
    const TwoPortMatrix open{1, 0, 0, 1};
    EXPECT_FALSE(z_from_s(open));
    expect_near(*s_from(Kind::Y, {0, 0, 0, 0}), open, 0);
}

}  // namespace
}  // namespace touchstone
