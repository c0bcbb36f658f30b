// Unilateral gain circles against the double-precision two-port engine's
// unilateral gain factors.
#include "kestrel/gain_circles.h"

#include <gtest/gtest.h>

#include "circle_devices.h"
#include "kestrel/complex.h"
#include "twoport/reflection.h"
#include "twoport/unilateral.h"

namespace {

using namespace circle_test;

kestrel::GainFactors factors_for(const Device& d, cd gs, cd gl) {
    return kestrel::gain_factors(two_port(d), reflection(gs), reflection(gl));
}

// Factors of the unilateral model for the source GS and the load GL.
double source_factor(const Device& d, cd gs) { return twoport::unilateral_source_gain(d.s(), gs); }
double load_factor(const Device& d, cd gl) { return twoport::unilateral_load_gain(d.s(), gl); }

struct FactorCase {
    Device device;
    cd gs, gl;
};

class GainFactorsTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(GainFactorsTest, MatchTheUnilateralModel) {
    const auto& [d, gs, gl] = GetParam();
    kestrel::GainFactors f = factors_for(d, gs, gl);
    EXPECT_TRUE(close(f.G0, d.m21 * d.m21));
    EXPECT_TRUE(close(f.GS, source_factor(d, gs)));
    EXPECT_TRUE(close(f.GL, load_factor(d, gl)));
    EXPECT_TRUE(close(f.GSDB, db(source_factor(d, gs)), 1e-4, 2e-5));
    // The maximum is reached with conj(S11) (conj(S22) for the load).
    EXPECT_TRUE(close(f.GSMAX, source_factor(d, std::conj(d.s11()))));
    EXPECT_TRUE(close(f.GLMAXDB, db(load_factor(d, std::conj(d.s22()))), 1e-4, 2e-5));
    cd zs = twoport::gamma_to_z(std::conj(d.s11()));
    EXPECT_TRUE(close(f.source.mag, d.m11));
    EXPECT_TRUE(close(f.source.ang, deg(std::conj(d.s11())), 2e-5, 1e-4));
    EXPECT_TRUE(close(f.source.Z.re, zs.real(), 2e-5, 1e-4));
    EXPECT_TRUE(close(f.source.Z.im, zs.imag(), 2e-5, 1e-4));
    cd zl = twoport::gamma_to_z(std::conj(d.s22()));
    EXPECT_TRUE(close(f.load.Z.re, zl.real(), 2e-5, 1e-4));
    EXPECT_TRUE(close(f.load.Z.im, zl.imag(), 2e-5, 1e-4));
}

INSTANTIATE_TEST_SUITE_P(Devices, GainFactorsTest,
                         ::testing::Values(FactorCase{STABLE, polar(0.3, 120), polar(0.4, 60)},
                                           FactorCase{UNSTABLE, polar(0.5, 95), polar(0.2, -10)},
                                           FactorCase{UNILATERAL, polar(0.1, 10), polar(0.7, 30)}));

// Every point of a circle gives the circle's factor, and the centre lies on
// the direction of conj(S11) (conj(S22) for the load).
TEST(GainCircles, PointsOnTheCirclesGiveTheirFactors) {
    for (const Device& d : {STABLE, UNSTABLE, UNILATERAL}) {
        double gsmax = source_factor(d, std::conj(d.s11())), glmax = load_factor(d, std::conj(d.s22()));
        for (double fraction : {0.05, 0.5, 0.9}) {
            double GS = fraction * gsmax, GL = (1 - fraction) * glmax + 0.01;
            kestrel::GainCircles c =
                kestrel::gain_circles(two_port(d), float(GS), float(GL), float(gsmax), float(glmax));
            for (double theta = 0; theta < 360; theta += 45) {
                cd on_source = polar(c.DGS, deg(std::conj(d.s11()))) + polar(c.RGS, theta);
                EXPECT_TRUE(close(source_factor(d, on_source), GS, 1e-4)) << theta;
                cd on_load = polar(c.DGL, deg(std::conj(d.s22()))) + polar(c.RGL, theta);
                EXPECT_TRUE(close(load_factor(d, on_load), GL, 1e-4)) << theta;
            }
        }
    }
}

// With the source at conj(S11) the factor comes out at its maximum up to
// rounding, and 1 - GSN may fall a hair below 0: the radius is 0, no fault.
TEST(GainCircles, SourceAtTheMaximumHasRadiusZero) {
    for (double angle : {-160.0, -37.0, 11.0, 95.0, 170.0}) {
        for (double m : {0.3, 0.641, 0.87}) {
            Device d = STABLE;
            d.m11 = m;
            d.a11 = angle;
            kestrel::GainFactors f = factors_for(d, std::conj(d.s11()), 0.2);
            const kestrel::GainCircles c = kestrel::gain_circles(two_port(d), f.GS, f.GL, f.GSMAX, f.GLMAX);
            ASSERT_FALSE(c.stop);
            EXPECT_NEAR(c.RGS, 0, 2e-3);
            EXPECT_TRUE(close(c.DGS, m, 1e-5));
        }
    }
}

TEST(GainCircles, AVeryLowFactorGivesTheUnitCircle) {
    kestrel::TwoPortData S = two_port(STABLE);
    kestrel::GainCircles c = kestrel::gain_circles(S, 1e-12f, 1e-12f, 1.7f, 1.5f);
    EXPECT_NEAR(c.DGS, 0, 1e-9);
    EXPECT_FLOAT_EQ(c.RGS, 1);
    EXPECT_FLOAT_EQ(c.RGL, 1);
}

TEST(GainCircles, ResultsWithoutAFiniteValueAreFaults) {
    // |S11| = 1: the largest source factor divides by zero.
    Device lossless = STABLE;
    lossless.m11 = 1;
    using V = kestrel::GainFactors::Value;
    struct Fault {
        kestrel::GainFactors f;
        const char* message;
        V at;
    };
    const Fault cases[] = {
        {factors_for(lossless, 0.1, 0.1), "Division by zero", V::LARGEST},
        // |GAMMAS| > 1: a negative factor has no dB value.
        {factors_for(STABLE, 1.5, 0.1), "Illegal function call", V::FACTOR_DBS},
    };
    for (const Fault& c : cases) {
        EXPECT_EQ(numeric::message(c.f.stop.fault), c.message);
        EXPECT_EQ(c.f.stop.at, c.at);
    }
}

}  // namespace
