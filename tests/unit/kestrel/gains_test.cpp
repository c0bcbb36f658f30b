// The gain and impedance formulas against values worked independently
// (reference_gains.py: the textbook forms, in double-precision complex
// arithmetic) and against the reductions they must show.
#include "kestrel/gains.h"

#include <gtest/gtest.h>

#include <cmath>

#include "device_fixture.h"
#include "kestrel/impedance.h"
#include "kestrel/precision.h"
#include "numeric/constants.h"

namespace kestrel {
namespace {

using testing::device_a;
using testing::fault_of;
using testing::gains_of;
using testing::message_of;
using testing::polar_device;
using testing::terminate;

// Single-precision results against double-precision references.
void expect_close(float actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 2e-5 * std::fabs(expected) + 1e-6) << what;
}

struct Terminated {
    float rs, xs, rl, xl;
    double gin_re, gin_im, gout_re, gout_im;
    double zin_re, zin_im, zout_re, zout_im;
    double av_mag, av_phase, av_db;
    double gt, gtdb, gp, ga, gtu;
};

const Terminated DEVICE_A_CASES[] = {
    {25, 10, 80, -40, -0.529674088, -0.164974836, 0.4064304, -0.30468421, 14.6217515, -6.96943417,
     83.3392825, -68.444162, 8.4175143, 79.5794886, 18.5036773, 11.7727774, 10.7087893, 12.7139422,
     16.9691842, 12.3123671},
    {100, 0, 20, 30, -0.61812881, -0.257333372, 0.431228307, -0.212224017, 10.2753532, -9.58567686,
     104.330947, -57.5850275, 6.1744374, 163.105167, 15.8119478, 3.78104848, 5.77612246, 11.2714965,
     7.34744505, 3.90394415},
};

TEST(Gains, DeviceBetweenMismatchedTerminations) {
    for (const Terminated& c : DEVICE_A_CASES) {
        State s = device_a();
        terminate(s, c.rs, c.xs, c.rl, c.xl);
        Reflection gin = gamma_in(s.device.two_port, s.T.GAMMAL);
        Reflection gout = gamma_out(s.device.two_port, s.T.GAMMAS);
        expect_close(gin.re, c.gin_re, "GAMMAIN re");
        expect_close(gin.im, c.gin_im, "GAMMAIN im");
        expect_close(gout.re, c.gout_re, "GAMMAOUT re");
        expect_close(gout.im, c.gout_im, "GAMMAOUT im");
        Complex zin = impedance_of(gin, 50), zout = impedance_of(gout, 50);
        expect_close(zin.re, c.zin_re, "INPUTZ re");
        expect_close(zin.im, c.zin_im, "INPUTZ im");
        expect_close(zout.re, c.zout_re, "OUTPUTZ re");
        expect_close(zout.im, c.zout_im, "OUTPUTZ im");
        const VoltageGain av = voltage_gain(s.device.two_port, s.T.GAMMAL);
        EXPECT_EQ(av.GAMMAIN, gin);
        expect_close(av.mag, c.av_mag, "|AV|");
        expect_close(av.phase, c.av_phase, "AV phase");
        expect_close(av.AVDB, c.av_db, "AV dB");
        const TransducerGains g = gains_of(s);
        EXPECT_FALSE(g.stop);
        expect_close(g.GT, c.gt, "GT");
        expect_close(g.GTDB, c.gtdb, "GTDB");
        const PowerGain gp = operating_power_gain(s.device.two_port, s.T.GAMMAL);
        expect_close(gp.G, c.gp, "GP");
        EXPECT_EQ(gp.GDB, power_db(gp.G));
        expect_close(available_power_gain(s.device.two_port, s.T.GAMMAS).G, c.ga, "GA");
        expect_close(g.GTU, c.gtu, "GTU");
    }
}

TEST(Gains, UnilateralFiguresOfTheDevice) {
    State s = device_a();
    const TransducerGains m = gains_of(s);
    expect_close(m.GUMAX, 18.75, "GUMAX");
    expect_close(m.U, 0.084375, "U");
    expect_close(m.UL, 0.850434768, "UL");
    expect_close(m.UH, 1.192792, "UH");
}

TEST(Gains, FigureOfMeritBoundsTheUnilateralError) {
    // GT / GTU must lie inside the bracket printed after U, for any
    // terminations; 1 / (1 + U^2) to 1 / (1 - U^2) would not hold it here.
    for (const Terminated& c : DEVICE_A_CASES) {
        State s = device_a();
        terminate(s, c.rs, c.xs, c.rl, c.xl);
        const TransducerGains m = gains_of(s);
        float ratio = m.GT / m.GTU;
        EXPECT_GT(ratio, m.UL);
        EXPECT_LT(ratio, m.UH);
        EXPECT_LT(ratio, 1 / (1 + m.U * m.U));
    }
    // U = 0.059: the bracket is about 0.891 to 1.130.
    State s = polar_device({0.5f, 0}, {1.0f, 0}, {0.1327500f, 0}, {0.5f, 0});
    const TransducerGains m = gains_of(s);
    EXPECT_NEAR(m.U, 0.059, 1e-6);
    EXPECT_NEAR(m.UL, 0.8917, 1e-4);
    EXPECT_NEAR(m.UH, 1.1293, 1e-4);
}

TEST(Gains, MatchedTerminationsReduce) {
    State s = device_a();
    // Reflection coefficients of exactly 0 on both sides.
    const Reflection none{};
    const TransducerGains g = transducer_gains(s.device.two_port, none, none);
    EXPECT_FLOAT_EQ(g.GT, 9.0f);
    EXPECT_FLOAT_EQ(g.GTU, 9.0f);
    EXPECT_FLOAT_EQ(operating_power_gain(s.device.two_port, none).G, 9.0f / (1 - 0.36f));
    EXPECT_FLOAT_EQ(available_power_gain(s.device.two_port, none).G, 9.0f / (1 - 0.25f));
    Reflection gin = gamma_in(s.device.two_port, none);
    EXPECT_EQ(gin.re, s.device.two_port.S(1, 1).re);
    EXPECT_EQ(gin.im, s.device.two_port.S(1, 1).im);
    Reflection gout = gamma_out(s.device.two_port, none);
    EXPECT_EQ(gout.re, s.device.two_port.S(2, 2).re);
    EXPECT_EQ(gout.im, s.device.two_port.S(2, 2).im);
    // With the load matched the voltage gain is S21 / (1 + S11).
    const VoltageGain av = voltage_gain(s.device.two_port, none);
    double re = 1 + 0.6 * std::cos(-160 * numeric::PI_DOUBLE / 180), im = 0.6 * std::sin(-160 * numeric::PI_DOUBLE / 180);
    expect_close(av.mag, 3.0 / std::hypot(re, im), "|S21 / (1 + S11)|");
    expect_close(av.phase, 80 - std::atan2(im, re) * 180 / numeric::PI_DOUBLE, "angle of S21 / (1 + S11)");
}

TEST(Gains, UnilateralDevice) {
    State s = polar_device({0.6f, -160}, {3.0f, 80}, {0, 0}, {0.5f, -30});
    terminate(s, 25, 10, 80, -40);
    const TransducerGains m = gains_of(s);
    EXPECT_EQ(m.U, 0);
    EXPECT_EQ(m.UL, 1);
    EXPECT_EQ(m.UH, 1);
    EXPECT_FLOAT_EQ(m.GT, m.GTU);
}

TEST(Gains, ResultsWithoutAFiniteValueAreFaults) {
    EXPECT_EQ(fault_of([] { power_db(0); }), "Illegal function call");
    EXPECT_EQ(fault_of([] { power_db(-2); }), "Illegal function call");
    EXPECT_EQ(fault_of([] { voltage_db(0); }), "Illegal function call");
    using V = TransducerGains::Value;
    struct Case {
        State device;
        const char* message;
        V at;
    };
    const Case cases[] = {
        // |S11| = 1: no maximum unilateral gain.
        {polar_device({1, 30}, {2, 0}, {0.1f, 0}, {0.5f, 0}), "Division by zero", V::GUMAX},
        // U = 1 exactly: the upper bound has no finite value.
        {polar_device({0.5f, 0}, {3, 0}, {0.75f, 0}, {0.5f, 0}), "Division by zero", V::UH},
        // S21 = 0: a gain of 0 has no dB value.
        {polar_device({0.5f, 0}, {0, 0}, {0.1f, 0}, {0.5f, 0}), "Illegal function call", V::GTDB},
    };
    for (const Case& c : cases) {
        const TransducerGains g = gains_of(c.device);
        EXPECT_EQ(message_of(g.stop), c.message);
        EXPECT_EQ(g.stop.at, c.at);
    }
    // S21 = 0: no voltage gain in dB either.
    const VoltageGain av = voltage_gain(cases[2].device.device.two_port, {});
    EXPECT_EQ(message_of(av.stop), "Illegal function call");
    EXPECT_EQ(av.stop.at, VoltageGain::Value::AVDB);
}

TEST(DerivedQuantities, DeterminantAndConjugateTerms) {
    State s = device_a();
    expect_close(s.device.two_port.DELTA.re, -0.281330983, "DELTA re");
    expect_close(s.device.two_port.DELTA.im, -0.0821660026, "DELTA im");
    expect_close(s.device.two_port.C1.re, -0.462537184, "C1 re");
    expect_close(s.device.two_port.C1.im, -0.0993004174, "C1 im");
    expect_close(s.device.two_port.C2.re, 0.257532456, "C2 re");
    expect_close(s.device.two_port.C2.im, -0.238593954, "C2 im");
    State u = polar_device({0.6f, -160}, {3.0f, 80}, {0, 0}, {0.5f, -30});
    EXPECT_EQ(u.device.two_port.S12S21.re, 0);
    EXPECT_EQ(u.device.two_port.S12S21.im, 0);
    EXPECT_EQ(u.device.two_port.DELTA.re, u.device.two_port.S11S22.re);
    EXPECT_EQ(u.device.two_port.DELTA.im, u.device.two_port.S11S22.im);
}

TEST(DerivedQuantities, AProductBeyondSinglePrecisionLeavesTheLastOnes) {
    State s = device_a();
    Complex before = s.device.two_port.DELTA;
    s.device.two_port.S(1, 1).re = 3e30f;
    s.device.two_port.S(2, 2).re = 3e30f;
    EXPECT_EQ(DerivedQuantities(s), numeric::Fault::overflow);
    EXPECT_EQ(s.device.two_port.DELTA.re, before.re);
    EXPECT_EQ(s.device.two_port.DELTA.im, before.im);
}

}  // namespace
}  // namespace kestrel
