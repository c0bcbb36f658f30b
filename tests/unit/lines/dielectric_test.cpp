// The wideband (Djordjevic-Svensson) dielectric against the constant-loss
// reading of the Kramers-Kronig relations and against its own definition
// as a spread of Debye relaxations, summed numerically.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "lines/substrate.h"

namespace {

using lines::Dielectric;
using lines::Substrate;

const Substrate FR4{4.4, 1.6e-3, 35e-6, 0.02, 1.72e-8, 0, Dielectric::svensson, 1e9};

TEST(Svensson, GivesBackItsFigureAtItsFrequency) {
    for (double at : {1e8, 1e9, 1e10}) {
        Substrate s = FR4;
        s.er_at_hz = at;
        const lines::Permittivity p = lines::permittivity_at(s, at);
        EXPECT_NEAR(p.er, 4.4, 1e-12);
        EXPECT_NEAR(p.tand, 0.02, 1e-14);
    }
    Substrate constant = FR4;
    constant.dielectric = Dielectric::constant;
    EXPECT_EQ(lines::permittivity_at(constant, 20e9).er, 4.4);
}

// A loss that is the same at every frequency makes the permittivity fall by
// (2 ln 10 / pi) eps'' a decade (Kramers-Kronig); far from the model's
// corners (1 kHz, 1 THz) the wideband model does just that.
TEST(Svensson, FallsByTheKramersKronigSlope) {
    const double f1 = 1e8, f2 = 1e9;
    const lines::Permittivity a = lines::permittivity_at(FR4, f1), b = lines::permittivity_at(FR4, f2);
    const double eps2 = 0.02 * 4.4;
    EXPECT_NEAR(a.er - b.er, 2 * std::log(10.0) / std::numbers::pi * eps2, 0.002);
    EXPECT_NEAR(a.tand, 0.02, 0.001);
}

// The model is eps_inf + d_eps / ln(w2/w1) times the integral over
// relaxation frequencies fr of 1 / (1 + j f / fr) d(ln fr): summed here by
// the midpoint rule in ln fr.
TEST(Svensson, IsASpreadOfDebyeRelaxations) {
    const double low = lines::SVENSSON_LOW_HZ, high = lines::SVENSSON_HIGH_HZ;
    const auto spread = [&](double f) {
        const int n = 20000;
        const double step = std::log(high / low) / n;
        std::complex<double> sum = 0;
        for (int i = 0; i < n; ++i) {
            const double fr = low * std::exp((i + 0.5) * step);
            sum += 1.0 / std::complex<double>(1, f / fr) * step;
        }
        return sum / std::log(high / low);
    };
    // Fit d_eps and eps_inf at 1 GHz as the model does, then compare at 10 MHz and 20 GHz.
    const std::complex<double> at = spread(1e9);
    const double d = 0.02 * 4.4 / -at.imag(), inf = 4.4 - d * at.real();
    for (double f : {1e7, 2e10}) {
        const std::complex<double> e = inf + d * spread(f);
        const lines::Permittivity p = lines::permittivity_at(FR4, f);
        EXPECT_NEAR(p.er, e.real(), 1e-4) << f;
        EXPECT_NEAR(p.tand, -e.imag() / e.real(), 1e-5) << f;
    }
}

}  // namespace
