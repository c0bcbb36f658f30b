// Stability factor, conjugate match and stability circles against the
// double-precision two-port engine.
#include "kestrel/stability.h"

#include <gtest/gtest.h>

#include "circle_devices.h"
#include "twoport/conjugate_match.h"
#include "twoport/gains.h"
#include "twoport/max_gain.h"
#include "twoport/reflection.h"
#include "twoport/stability_circles.h"

namespace {

using namespace circle_test;
using kestrel::StabilityFactor;

double rollett_k(const Device& d) { return twoport::rollett_k(d.s()); }

TEST(StabilityFactor, IsTheRolletFactor) {
    for (const Device& d : {STABLE, UNSTABLE, LARGE_DELTA}) {
        StabilityFactor k = kestrel::stability(two_port(d)).K;
        EXPECT_EQ(k.kind, StabilityFactor::finite);
        EXPECT_TRUE(close(k.K, rollett_k(d), 1e-5));
        EXPECT_EQ(k.stable, rollett_k(d) >= 1);
    }
}

// A unilateral device has no finite K: infinite with the sign of the
// numerator (1 - |S11|^2)(1 - |S22|^2), undefined when that is 0 too.
TEST(StabilityFactor, UnilateralDevices) {
    struct Row {
        double m11, m22;
        StabilityFactor::Kind kind;
        bool stable;
    };
    for (const Row& row : {Row{0.6, 0.5, StabilityFactor::infinite, true},
                           Row{1.2, 0.5, StabilityFactor::minus_infinite, false},
                           Row{1, 0.5, StabilityFactor::undefined, false},
                           Row{0, 1, StabilityFactor::undefined, false}}) {
        Device d = UNILATERAL;
        d.m11 = row.m11;
        d.m22 = row.m22;
        StabilityFactor k = kestrel::stability(two_port(d)).K;
        EXPECT_EQ(k.kind, row.kind) << row.m11 << " " << row.m22;
        EXPECT_EQ(k.stable, row.stable);
    }
}

// Both ports conjugately matched at once, with GT there the gain reported.
// Where the engine has the match (K > 1, |DELTA| < 1) it is the same, with
// MAG; with |DELTA| > 1 the root inside the unit circle is the other one, of
// gain |S21 / S12| (K + sqrt(K^2 - 1)) = MSG^2 / MAG.
TEST(ConjugateMatch, MatchesBothPortsAndGivesTheGainThere) {
    for (const Device& d : {STABLE, LARGE_DELTA}) {
        const twoport::Mat2 s = d.s();
        const double b1 = 1 + std::norm(s.m11) - std::norm(s.m22) - std::norm(twoport::delta(s));
        const kestrel::Stability r = kestrel::stability(two_port(d));
        const kestrel::ConjugateMatch& m = r.match;
        EXPECT_TRUE(close(m.source.B, b1, 1e-5));
        const cd gms = polar(m.source.mag, m.source.ang), gml = polar(m.load.mag, m.load.ang);
        EXPECT_LT(std::abs(gms), 1);
        EXPECT_LT(std::abs(gml), 1);
        EXPECT_NEAR(std::abs(twoport::gamma_in(s, gml) - std::conj(gms)), 0, 1e-4);
        EXPECT_NEAR(std::abs(twoport::gamma_out(s, gms) - std::conj(gml)), 0, 1e-4);
        const cd zs = twoport::gamma_to_z(gms), zl = twoport::gamma_to_z(gml);
        EXPECT_TRUE(close(m.source.Z.re, zs.real(), 1e-4, 1e-3));
        EXPECT_TRUE(close(m.source.Z.im, zs.imag(), 1e-4, 1e-3));
        EXPECT_TRUE(close(m.load.Z.re, zl.real(), 1e-4, 1e-3));
        EXPECT_TRUE(close(m.load.Z.im, zl.imag(), 1e-4, 1e-3));
        const kestrel::MatchGain& g = r.gain;
        EXPECT_TRUE(close(g.GT, twoport::gt(s, gms, gml), 1e-4));
        const double gain = b1 > 0 ? twoport::mag(s) : twoport::msg(s) * twoport::msg(s) / twoport::mag(s);
        EXPECT_TRUE(close(g.GT, gain, 1e-4));
        EXPECT_TRUE(close(g.GTDB, db(gain), 1e-4, 1e-4));
        const auto match = twoport::simultaneous_match(s);
        ASSERT_EQ(match.has_value(), std::abs(twoport::delta(s)) < 1);
        if (!match) continue;
        EXPECT_TRUE(close(m.source.mag, std::abs(match->gamma_s), 1e-4));
        EXPECT_TRUE(close(m.source.ang, deg(match->gamma_s), 1e-5, 1e-4));
        EXPECT_TRUE(close(m.load.mag, std::abs(match->gamma_l), 1e-4));
        EXPECT_TRUE(close(m.load.ang, deg(match->gamma_l), 1e-5, 1e-4));
    }
}

// A unilateral device is matched by conj(S11) and conj(S22), with the
// maximum unilateral gain.
TEST(ConjugateMatch, UnilateralDeviceIsMatchedByTheConjugates) {
    const Device& d = UNILATERAL;
    const kestrel::Stability r = kestrel::stability(two_port(d));
        const kestrel::ConjugateMatch& m = r.match;
    EXPECT_TRUE(close(m.source.mag, d.m11, 1e-5));
    EXPECT_TRUE(close(m.source.ang, -d.a11, 1e-5, 1e-4));
    EXPECT_TRUE(close(m.load.mag, d.m22, 1e-5));
    EXPECT_TRUE(close(m.load.ang, -d.a22, 1e-5, 1e-4));
    EXPECT_TRUE(close(r.gain.GT, twoport::gu_max(d.s()), 1e-5));
}

// At K = 1 the radicand B^2 - 4|C|^2 is 0, and rounding may leave it a hair
// below: every |S12| near the K = 1 boundary that gives K >= 1 is matched.
TEST(ConjugateMatch, KAtOrJustAboveOneIsNoFault) {
    const Device devices[] = {STABLE,
                              {0.2, 150, 3.1, -60, 0.05, 20, 0.9, -120},
                              {0.8, -30, 1.5, 80, 0.05, -45, 0.3, 170},
                              {0.95, 60, 6.0, 10, 0.01, 100, 0.95, -10},
                              // B2 small against its terms
                              {0.895, 132.2, 0.951, 3.3, 0.1, 53.0, 0.630, 96.1},
                              {0.543, -72.6, 1.530, -42.6, 0.1, 68.5, 0.552, -104.9},
                              {0.923, 119.7, 5.026, 109.7, 0.001, 49.6, 0.966, 89.0}};
    for (Device d : devices) {
        double low = 1e-6, high = 0.4;  // K falls through 1 as |S12| grows: bisect
        d.m12 = low;
        ASSERT_GT(rollett_k(d), 1);
        d.m12 = high;
        ASSERT_LT(rollett_k(d), 1);
        for (int i = 0; i < 200; ++i) {
            d.m12 = (low + high) / 2;
            (rollett_k(d) > 1 ? low : high) = d.m12;
        }
        int matched = 0;
        float m12 = float(low);
        for (int i = 0; i < 40; ++i) m12 = std::nextafter(m12, 1.0f);
        for (int i = 0; i < 80; ++i, m12 = std::nextafter(m12, 0.0f)) {
            d.m12 = m12;
            kestrel::TwoPortData S = two_port(d);
            const kestrel::Stability r = kestrel::stability(S);
            if (!r.K.stable) continue;
            ++matched;
            ASSERT_TRUE(r.stop.reached(kestrel::Stability::Value::LOAD_MATCH))
                << d.m11 << " " << m12 << " " << int(r.stop.at);
            const kestrel::ConjugateMatch& m = r.match;
            EXPECT_NEAR(m.source.mag, 1, 1e-2);  // at K = 1 the match sits on the unit circle
            EXPECT_NEAR(m.load.mag, 1, 1e-2);
        }
        EXPECT_GT(matched, 10);
    }
}

TEST(StabilityCircles, AreTheEnginesCircles) {
    for (const Device& d : {STABLE, UNSTABLE, LARGE_DELTA}) {
        const twoport::Mat2 s = d.s();
        // The source circle is on the GAMMAS chart (|GAMMAOUT| = 1), the load
        // circle on the GAMMAL chart (|GAMMAIN| = 1).
        const twoport::Circle source = twoport::input_stability_circle(s).circle;
        const twoport::Circle load = twoport::output_stability_circle(s).circle;
        const kestrel::StabilityCircles c = kestrel::stability(two_port(d)).circles;
        EXPECT_FLOAT_EQ(c.S11_MAG, float(d.m11));
        EXPECT_FLOAT_EQ(c.S22_MAG, float(d.m22));
        EXPECT_TRUE(close(c.CL_MAG, std::abs(load.centre), 1e-4));
        EXPECT_TRUE(close(c.CS_MAG, std::abs(source.centre), 1e-4));
        // Angles as the program gives them: between -90 and 270 degrees.
        double cl_ang = deg(load.centre) < -90 ? deg(load.centre) + 360 : deg(load.centre);
        double cs_ang = deg(source.centre) < -90 ? deg(source.centre) + 360 : deg(source.centre);
        EXPECT_TRUE(close(c.CL_ANG, cl_ang, 1e-5, 1e-3));
        EXPECT_TRUE(close(c.CS_ANG, cs_ang, 1e-5, 1e-3));
        EXPECT_TRUE(close(c.RL, load.radius, 1e-4));
        EXPECT_TRUE(close(c.RS, source.radius, 1e-4));
        EXPECT_TRUE(close(c.LOAD_VALUE, std::fabs(std::abs(load.centre) - load.radius), 1e-4, 1e-5));
        EXPECT_TRUE(close(c.SOURCE_VALUE, std::fabs(std::abs(source.centre) - source.radius), 1e-4, 1e-5));
        // On the source circle the output reflection has magnitude 1, on the
        // load circle the input reflection.
        for (double theta = 0; theta < 360; theta += 30) {
            cd on_source = polar(c.CS_MAG, c.CS_ANG) + polar(c.RS, theta);
            EXPECT_NEAR(std::abs(twoport::gamma_out(s, on_source)), 1, 2e-4) << theta;
            cd on_load = polar(c.CL_MAG, c.CL_ANG) + polar(c.RL, theta);
            EXPECT_NEAR(std::abs(twoport::gamma_in(s, on_load)), 1, 2e-4) << theta;
        }
    }
}

TEST(StabilityCircles, UnilateralCirclesHaveRadiusZero) {
    const Device& d = UNILATERAL;
    const kestrel::StabilityCircles c = kestrel::stability(two_port(d)).circles;
    EXPECT_EQ(c.RL, 0);
    EXPECT_EQ(c.RS, 0);
    EXPECT_TRUE(close(c.CL_MAG, 1 / d.m22, 1e-5));
    EXPECT_TRUE(close(c.CS_MAG, 1 / d.m11, 1e-5));
}

TEST(StabilityCircles, ADenominatorOfZeroIsAFault) {
    Device d = UNILATERAL;
    d.m11 = 0;  // |S11|^2 = |DELTA|^2 = 0
    d.m22 = 1.2;  // K is minus infinite: no match before the circles
    const kestrel::Stability r = kestrel::stability(two_port(d));
    EXPECT_EQ(numeric::message(r.stop.fault), "Division by zero");
    EXPECT_EQ(r.stop.at, kestrel::Stability::Value::SOURCE_CONDITION);
}

}  // namespace
