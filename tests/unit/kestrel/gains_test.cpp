// The gain and impedance formulas against the double-precision two-port
// engine, and against the reductions they must show. The voltage gain has no
// formula there: V2 / V1 = 1 / (A + B / ZL) from the chain matrix is the
// second method.
#include "kestrel/gains.h"

#include <gtest/gtest.h>

#include <cmath>

#include "device_fixture.h"
#include "kestrel/impedance.h"
#include "kestrel/precision.h"
#include "twoport/convert.h"
#include "twoport/decibel.h"
#include "twoport/gains.h"
#include "twoport/stability.h"
#include "twoport/unilateral.h"

namespace kestrel {
namespace {

using testing::device_a;
using testing::device_a_s;
using testing::fault_of;
using testing::gains_of;
using testing::message_of;
using testing::polar_device;
using testing::terminate;

// Single-precision results against double-precision references.
void expect_close(float actual, double expected, const char* what) {
    // The relative part allows for single-precision rounding, and the added 1e-6 keeps a tolerance
    // when the expected value is 0. For 18.75 the limit is 3.75e-4 + 1e-6 = 3.76e-4.
    EXPECT_NEAR(actual, expected, 2e-5 * std::fabs(expected) + 1e-6) << what;
}

// Each part is held to a tolerance scaled by its own size, so a small imaginary part beside a
// large real one is checked more tightly than by the magnitude.
void expect_close(const Complex& actual, std::complex<double> expected, const char* what) {
    expect_close(actual.re, expected.real(), what);
    expect_close(actual.im, expected.imag(), what);
}

// Angles in degrees, whichever turn the program gives them in.
void expect_angle(float actual, double expected, const char* what) {
    // The program's angles run from -90 to 270 and std::arg gives -180 to 180, so a plain
    // difference can be a full turn off: 225 against -135 differs by 360, which the remainder
    // brings to 0.
    EXPECT_NEAR(std::remainder(actual - expected, 360.0), 0, 2e-5 * std::fabs(expected) + 1e-6) << what;
}

// Source and load in ohms.
struct Terminated {
    float rs, xs, rl, xl;
};

// One complex pair and one with a purely real source; 100 ohms gives a source coefficient of (100
// - 50) / (100 + 50) = 1/3.
const Terminated DEVICE_A_CASES[] = {{25, 10, 80, -40}, {100, 0, 20, 30}};

TEST(Gains, DeviceBetweenMismatchedTerminations) {
    const twoport::Mat2 sa = device_a_s();
    for (const Terminated& c : DEVICE_A_CASES) {
        State s = device_a();
        terminate(s, c.rs, c.xs, c.rl, c.xl);
        const std::complex<double> zs(c.rs, c.xs), zl(c.rl, c.xl);
        // The references start again from the ohms in double precision and take nothing from the
        // State, so an error in terminate or reflection_of would show here too.
        const std::complex<double> gs = twoport::z_to_gamma(zs), gl = twoport::z_to_gamma(zl);
        Reflection gin = gamma_in(s.device.two_port, s.T.GAMMAL);
        Reflection gout = gamma_out(s.device.two_port, s.T.GAMMAS);
        const std::complex<double> want_gin = twoport::gamma_in(sa, gl), want_gout = twoport::gamma_out(sa, gs);
        expect_close(Complex{gin.re, gin.im}, want_gin, "GAMMAIN");
        expect_close(Complex{gout.re, gout.im}, want_gout, "GAMMAOUT");
        expect_close(impedance_of(gin, 50), twoport::gamma_to_z(want_gin), "INPUTZ");
        expect_close(impedance_of(gout, 50), twoport::gamma_to_z(want_gout), "OUTPUTZ");
        const VoltageGain av = voltage_gain(s.device.two_port, s.T.GAMMAL);
        const twoport::Mat2 chain = twoport::s_to_abcd(sa);
        // The chain matrix's B is in ohms, so the load goes in as ohms and not divided by 50.
        const std::complex<double> want_av = 1.0 / (chain.m11 + chain.m12 / zl);
        // Compared exactly: the coefficient reported with the voltage gain must be the very one
        // gamma_in gives for the same load.
        EXPECT_EQ(av.GAMMAIN, gin);
        expect_close(av.mag, std::abs(want_av), "|AV|");
        expect_angle(av.phase, std::arg(want_av) * 180 / M_PI, "AV phase");
        expect_close(av.AVDB, twoport::magnitude_db(want_av), "AV dB");
        const TransducerGains g = gains_of(s);
        EXPECT_FALSE(g.stop);
        expect_close(g.GT, twoport::gt(sa, gs, gl), "GT");
        expect_close(g.GTDB, twoport::power_db(twoport::gt(sa, gs, gl)), "GTDB");
        const PowerGain gp = operating_power_gain(s.device.two_port, s.T.GAMMAL);
        expect_close(gp.G, twoport::gp(sa, gl), "GP");
        // The dB figure must be that of the rounded single-precision G, so both sides are equal to
        // the bit.
        EXPECT_EQ(gp.GDB, power_db(gp.G));
        expect_close(available_power_gain(s.device.two_port, s.T.GAMMAS).G, twoport::ga(sa, gs), "GA");
        expect_close(g.GTU, twoport::gtu(sa, gs, gl), "GTU");
    }
}

TEST(Gains, UnilateralFiguresOfTheDevice) {
    State s = device_a();
    // No terminations are set, since GUMAX, U and the bounds depend on the S-parameters alone.
    const TransducerGains m = gains_of(s);
    // 9 / (0.64 * 0.75) and 0.0405 / 0.48, worked by hand.
    expect_close(m.GUMAX, 18.75, "GUMAX");
    // The numerator is the product of the four magnitudes, 0.6 * 0.045 * 3 * 0.5 = 0.0405; the
    // denominator 0.48 is the one GUMAX has.
    expect_close(m.U, 0.084375, "U");
    const double u = twoport::unilateral_figure_of_merit(device_a_s());
    const twoport::UnilateralBounds bounds = twoport::unilateral_error_bounds(u);
    expect_close(m.UL, bounds.low, "UL");
    expect_close(m.UH, bounds.high, "UH");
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
        // The ratio lies below even the lower end of the narrower bracket, 1 / (1 + 0.084375^2) =
        // 0.9929, which is what rules that bracket out for this device.
        EXPECT_LT(ratio, 1 / (1 + m.U * m.U));
    }
    // U = 0.059: the bracket is about 0.891 to 1.130.
    State s = polar_device({0.5f, 0}, {1.0f, 0}, {0.1327500f, 0}, {0.5f, 0});
    // U = 0.5 * 0.5 * 0.13275 * 1 / (0.75 * 0.75) = 0.059, so the bounds are 1 / 1.059^2 = 0.8917
    // and 1 / 0.941^2 = 1.1293.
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
    // With both coefficients 0 the mismatch factors become 1 and |S21|^2 = 9 is left; the
    // operating gain keeps 1 - |S11|^2 = 0.64 and the available gain 1 - |S22|^2 = 0.75.
    EXPECT_FLOAT_EQ(g.GT, 9.0f);
    EXPECT_FLOAT_EQ(g.GTU, 9.0f);
    EXPECT_FLOAT_EQ(operating_power_gain(s.device.two_port, none).G, 9.0f / (1 - 0.36f));
    EXPECT_FLOAT_EQ(available_power_gain(s.device.two_port, none).G, 9.0f / (1 - 0.25f));
    Reflection gin = gamma_in(s.device.two_port, none);
    // The feedback term is multiplied by a coefficient of 0, so S11 must come back unchanged,
    // without even a rounding difference.
    EXPECT_EQ(gin.re, s.device.two_port.S(1, 1).re);
    EXPECT_EQ(gin.im, s.device.two_port.S(1, 1).im);
    Reflection gout = gamma_out(s.device.two_port, none);
    EXPECT_EQ(gout.re, s.device.two_port.S(2, 2).re);
    EXPECT_EQ(gout.im, s.device.two_port.S(2, 2).im);
    // With the load matched the voltage gain is S21 / (1 + S11).
    const VoltageGain av = voltage_gain(s.device.two_port, none);
    // 1 + S11 is about 0.4362 - j0.2052, of magnitude 0.482 and angle -25.2 degrees, so the gain
    // is about 6.22 at 80 + 25.2 = 105.2 degrees.
    double re = 1 + 0.6 * std::cos(-160 * M_PI / 180), im = 0.6 * std::sin(-160 * M_PI / 180);
    expect_close(av.mag, 3.0 / std::hypot(re, im), "|S21 / (1 + S11)|");
    expect_close(av.phase, 80 - std::atan2(im, re) * 180 / M_PI, "angle of S21 / (1 + S11)");
}

// With S12 = 0 the numerator of U is exactly 0 and both bounds close on 1. GT and GTU then
// describe the same gain but may round differently, hence the looser comparison for them.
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
    // The order matters: the voltage gain check after the loop takes the S21 = 0 device as
    // cases[2]. In the U = 1 case, 0.5 * 0.5 * 0.75 * 3 = 0.5625 = 0.75 * 0.75, and these values
    // are exact in binary, so 1 - U is exactly 0.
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
        // The stop must name the value that failed as well as the fault, because two of the cases
        // give the same message.
        EXPECT_EQ(g.stop.at, c.at);
    }
    // S21 = 0: no voltage gain in dB either.
    const VoltageGain av = voltage_gain(cases[2].device.device.two_port, {});
    EXPECT_EQ(message_of(av.stop), "Illegal function call");
    EXPECT_EQ(av.stop.at, VoltageGain::Value::AVDB);
}

TEST(DerivedQuantities, DeterminantAndConjugateTerms) {
    State s = device_a();
    const twoport::Mat2 sa = device_a_s();
    const std::complex<double> delta = twoport::delta(sa);
    expect_close(s.device.two_port.DELTA, delta, "DELTA");
    // C1 = S11 - DELTA S22*, C2 = S22 - DELTA S11*.
    expect_close(s.device.two_port.C1, sa.m11 - delta * std::conj(sa.m22), "C1");
    expect_close(s.device.two_port.C2, sa.m22 - delta * std::conj(sa.m11), "C2");
    State u = polar_device({0.6f, -160}, {3.0f, 80}, {0, 0}, {0.5f, -30});
    // A zero S12 makes the product exactly 0, so DELTA must equal S11 S22 to the bit.
    EXPECT_EQ(u.device.two_port.S12S21.re, 0);
    EXPECT_EQ(u.device.two_port.S12S21.im, 0);
    EXPECT_EQ(u.device.two_port.DELTA.re, u.device.two_port.S11S22.re);
    EXPECT_EQ(u.device.two_port.DELTA.im, u.device.two_port.S11S22.im);
}

TEST(DerivedQuantities, AProductBeyondSinglePrecisionLeavesTheLastOnes) {
    State s = device_a();
    // device_a has already run DerivedQuantities, so this is a computed determinant and not a
    // default.
    Complex before = s.device.two_port.DELTA;
    s.device.two_port.S(1, 1).re = 3e30f;
    s.device.two_port.S(2, 2).re = 3e30f;
    // The real parts alone give 3e30 * 3e30 = 9e60, far above the single-precision limit of about
    // 3.4e38. The fault is returned, and DELTA must still hold its earlier value.
    EXPECT_EQ(DerivedQuantities(s), numeric::Fault::overflow);
    EXPECT_EQ(s.device.two_port.DELTA.re, before.re);
    EXPECT_EQ(s.device.two_port.DELTA.im, before.im);
}

}  // namespace
}  // namespace kestrel
