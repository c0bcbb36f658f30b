// Series feedback against a circuit solved by hand: a hybrid-pi transistor
// (r_pi, gm, an output conductance go) with an impedance in its emitter
// lead. Its input impedance with the collector shorted is the textbook
// r_pi + (beta + 1) z / (1 + go z); a noiseless transistor with a resistor
// there has the noise factor of the resistor's noise against the source's,
// each carried to the shorted collector by the node equations at base and
// emitter.
#include "twoport/series_feedback.h"

#include <gtest/gtest.h>

namespace twoport {
namespace {

constexpr double G_PI = 1e-3, GM = 0.1, GO = 1e-4;

// Its admittances, common emitter: Y = [[g_pi, 0], [gm, go]]; Z is Y's inverse.
NoisyTwoPort hybrid_pi() {
    const double det = G_PI * GO;
    return noiseless(z_to_abcd({GO / det, 0.0, -GM / det, G_PI / det}));
}

TEST(SeriesFeedback, InputImpedanceOfADegeneratedTransistor) {
    for (const Complex z : {Complex(5, 0), Complex(0, 6), Complex(2, -40)}) {
        const Mat2 zf = abcd_to_z(series_feedback(hybrid_pi(), z).abcd);
        // With port 2 shorted the input sees 1 / Y11 = det Z / Z22.
        const Complex shorted = determinant(zf) / zf.m22;
        const Complex expected = 1 / G_PI + (GM / G_PI + 1) * z / (1.0 + GO * z);
        EXPECT_LT(std::abs(shorted - expected), 1e-10 * std::abs(expected)) << z;
    }
}

// The collector's short-circuit current for a source voltage vs behind rs
// at the base and a voltage en in series with the emitter's re: the node
// equations at b and e, solved by Cramer's rule.
double collector_current(double vs, double en, double rs, double re) {
    // (1/rs + g_pi) vb - g_pi ve = vs / rs
    // (g_pi + gm) vb - (g_pi + gm + go + 1/re) ve = -en / re
    const double a11 = 1 / rs + G_PI, a12 = -G_PI, a21 = G_PI + GM, a22 = -(G_PI + GM + GO + 1 / re);
    const double b1 = vs / rs, b2 = -en / re, det = a11 * a22 - a12 * a21;
    const double vb = (b1 * a22 - a12 * b2) / det, ve = (a11 * b2 - a21 * b1) / det;
    return GM * (vb - ve) - GO * ve;
}

TEST(SeriesFeedback, NoiseOfTheEmitterResistor) {
    for (const double re : {1.0, 10.0, 47.0})
        for (const double rs : {25.0, 50.0, 300.0}) {
            const NoisyTwoPort fed = series_feedback(hybrid_pi(), re);
            const double from_re = collector_current(0, 1, rs, re), from_rs = collector_current(1, 0, rs, re);
            const double f = 1 + from_re * from_re * re / (from_rs * from_rs * rs);
            EXPECT_NEAR(noise_factor_zs(fed, rs), f, 1e-10 * f) << re << " " << rs;
        }
}

TEST(SeriesFeedback, ALosslessLeadAddsNoNoise) {
    const NoisyTwoPort fed = series_feedback(hybrid_pi(), Complex(0, 6));
    EXPECT_NEAR(noise_factor_zs(fed, 50.0), 1.0, 1e-12);
}

}  // namespace
}  // namespace twoport
