// Stability factor, conjugate match and stability circles against the
// textbook formulas in double precision.
#include "kestrel/stability.h"

#include <gtest/gtest.h>

#include "circle_devices.h"

namespace {

using namespace circle_test;
using kestrel::StabilityFactor;

// The textbook simultaneous match: the root of C z^2 - B z + conj(C) = 0
// inside the unit circle, (B -+ sqrt(B^2 - 4|C|^2)) / 2C.
cd textbook_match(double B, cd C) {
    double q = std::sqrt(B * B - 4 * std::norm(C));
    return (B > 0 ? B - q : B + q) / (2.0 * C);
}

TEST(StabilityFactor, IsTheRolletFactor) {
    for (const Device& d : {STABLE, UNSTABLE, LARGE_DELTA}) {
        StabilityFactor k = kestrel::stability(two_port(d)).K;
        EXPECT_EQ(k.kind, StabilityFactor::finite);
        EXPECT_TRUE(close(k.K, d.K(), 1e-5));
        EXPECT_EQ(k.stable, d.K() >= 1);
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

TEST(ConjugateMatch, IsTheTextbookMatchAndGivesTheMaximumAvailableGain) {
    for (const Device& d : {STABLE, LARGE_DELTA}) {
        double d2 = std::norm(d.delta());
        double B1 = 1 + d.m11 * d.m11 - d.m22 * d.m22 - d2;
        double B2 = 1 + d.m22 * d.m22 - d.m11 * d.m11 - d2;
        cd gms = textbook_match(B1, d.C1()), gml = textbook_match(B2, d.C2());
        const kestrel::Stability r = kestrel::stability(two_port(d));
        const kestrel::ConjugateMatch& m = r.match;
        EXPECT_TRUE(close(m.source.B, B1, 1e-5));
        EXPECT_TRUE(close(m.source.mag, std::abs(gms), 1e-4));
        EXPECT_TRUE(close(m.source.ang, deg(gms), 1e-5, 1e-4));
        EXPECT_TRUE(close(m.load.mag, std::abs(gml), 1e-4));
        EXPECT_TRUE(close(m.load.ang, deg(gml), 1e-5, 1e-4));
        cd zs = 50.0 * (1.0 + gms) / (1.0 - gms), zl = 50.0 * (1.0 + gml) / (1.0 - gml);
        EXPECT_TRUE(close(m.source.Z.re, zs.real(), 1e-4, 1e-3));
        EXPECT_TRUE(close(m.source.Z.im, zs.imag(), 1e-4, 1e-3));
        EXPECT_TRUE(close(m.load.Z.re, zl.real(), 1e-4, 1e-3));
        EXPECT_TRUE(close(m.load.Z.im, zl.imag(), 1e-4, 1e-3));
        // Both ports conjugately matched at once.
        EXPECT_NEAR(std::abs(d.gamma_in(gml) - std::conj(gms)), 0, 1e-4);
        EXPECT_NEAR(std::abs(d.gamma_out(gms) - std::conj(gml)), 0, 1e-4);
        // The gain there is the maximum available gain (with the other sign
        // of the root when B1 < 0).
        double K = d.K();
        double gmax = d.m21 / d.m12 * (K + (B1 > 0 ? -1 : 1) * std::sqrt(K * K - 1));
        const kestrel::MatchGain& g = r.gain;
        EXPECT_TRUE(close(g.GT, gmax, 1e-4));
        EXPECT_TRUE(close(g.GTDB, db(gmax), 1e-4, 1e-4));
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
    double gumax = d.m21 * d.m21 / ((1 - d.m11 * d.m11) * (1 - d.m22 * d.m22));
    EXPECT_TRUE(close(r.gain.GT, gumax, 1e-5));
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
        ASSERT_GT(d.K(), 1);
        d.m12 = high;
        ASSERT_LT(d.K(), 1);
        for (int i = 0; i < 200; ++i) {
            d.m12 = (low + high) / 2;
            (d.K() > 1 ? low : high) = d.m12;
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

TEST(StabilityCircles, AreTheTextbookCircles) {
    for (const Device& d : {STABLE, UNSTABLE, LARGE_DELTA}) {
        double d2 = std::norm(d.delta());
        cd cl = std::conj(d.C2()) / (d.m22 * d.m22 - d2), cs = std::conj(d.C1()) / (d.m11 * d.m11 - d2);
        double rl = std::abs(d.m12 * d.m21 / (d.m22 * d.m22 - d2));
        double rs = std::abs(d.m12 * d.m21 / (d.m11 * d.m11 - d2));
        const kestrel::StabilityCircles c = kestrel::stability(two_port(d)).circles;
        EXPECT_FLOAT_EQ(c.S11_MAG, float(d.m11));
        EXPECT_FLOAT_EQ(c.S22_MAG, float(d.m22));
        EXPECT_TRUE(close(c.CL_MAG, std::abs(cl), 1e-4));
        EXPECT_TRUE(close(c.CS_MAG, std::abs(cs), 1e-4));
        // Angles as the program gives them: between -90 and 270 degrees.
        double cl_ang = deg(cl) < -90 ? deg(cl) + 360 : deg(cl);
        double cs_ang = deg(cs) < -90 ? deg(cs) + 360 : deg(cs);
        EXPECT_TRUE(close(c.CL_ANG, cl_ang, 1e-5, 1e-3));
        EXPECT_TRUE(close(c.CS_ANG, cs_ang, 1e-5, 1e-3));
        EXPECT_TRUE(close(c.RL, rl, 1e-4));
        EXPECT_TRUE(close(c.RS, rs, 1e-4));
        EXPECT_TRUE(close(c.LOAD_VALUE, std::fabs(std::abs(cl) - rl), 1e-4, 1e-5));
        EXPECT_TRUE(close(c.SOURCE_VALUE, std::fabs(std::abs(cs) - rs), 1e-4, 1e-5));
        // On the source circle the output reflection has magnitude 1, on the
        // load circle the input reflection.
        for (double theta = 0; theta < 360; theta += 30) {
            cd on_source = polar(c.CS_MAG, c.CS_ANG) + polar(c.RS, theta);
            EXPECT_NEAR(std::abs(d.gamma_out(on_source)), 1, 2e-4) << theta;
            cd on_load = polar(c.CL_MAG, c.CL_ANG) + polar(c.RL, theta);
            EXPECT_NEAR(std::abs(d.gamma_in(on_load)), 1, 2e-4) << theta;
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
