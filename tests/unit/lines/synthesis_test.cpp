// The width for an impedance and the length for a phase against Pozar's
// worked examples, and a quarter-wave transformer of synthesized microstrip
// against the textbook's bandwidth.
#include <gtest/gtest.h>

#include <cmath>

#include "lines/microstrip.h"
#include "lines/synthesis.h"
#include "lines/via.h"

namespace {

using lines::Dielectric;
using lines::Substrate;

// Pozar, "Microwave Engineering", the worked microstrip design of section
// 3.8: 50 ohms on er = 2.2 needs W/d = 3.081, W = 0.49 cm on d = 0.159 cm,
// and a line of 90 degrees at 2.5 GHz is 2.19 cm long (his eeff 1.87).
TEST(Synthesis, PozarsExample) {
    const Substrate s{2.2, 1.59e-3, 0, 0, 0, 0, Dielectric::constant, 1e9};
    const auto w = lines::width_for_z0(s, 50, 1e6);
    ASSERT_TRUE(w);
    EXPECT_NEAR(*w, 4.9e-3, 0.05e-3);
    EXPECT_NEAR(lines::length_for_angle(s, *w, 90, 2.5e9), 21.9e-3, 0.2e-3);
}

TEST(Synthesis, WidthGivesItsImpedanceBack) {
    const Substrate s{3.66, 0.508e-3, 35e-6, 0.0037, 1.72e-8, 0, Dielectric::constant, 1e9};
    for (double z : {20.0, 50.0, 100.0}) {
        const auto w = lines::width_for_z0(s, z, 10e9);
        ASSERT_TRUE(w) << z;
        EXPECT_NEAR(lines::line_at(s, *w, 10e9).z0, z, 1e-9) << z;
    }
    // Out of the range of widths the formulas hold for: none.
    EXPECT_FALSE(lines::width_for_z0(s, 1, 10e9));
    EXPECT_FALSE(lines::width_for_z0(s, 400, 10e9));
}

// Pozar, the worked example of the quarter-wave transformer's bandwidth
// (section 5.5): a 10-ohm load on a 50-ohm line through sqrt(500) ohms a
// quarter wave long at f0 is matched to |Gamma| <= 0.2 over 29 % of f0.
// Here the transformer is microstrip on a thin lossless board (dispersion
// small), its width and length by the synthesis.
TEST(Synthesis, QuarterWaveTransformerBandwidth) {
    const Substrate s{2.2, 0.254e-3, 0, 0, 0, 0, Dielectric::constant, 1e9};
    const double f0 = 3e9, zl = 10;
    const auto w = lines::width_for_z0(s, std::sqrt(50 * zl), f0);
    ASSERT_TRUE(w);
    const double len = lines::length_for_angle(s, *w, 90, f0);
    const auto gamma_in = [&](double f) {
        const twoport::Mat2 t = lines::line_abcd(lines::line_at(s, *w, f), len);
        const std::complex<double> zin = (t.m11 * zl + t.m12) / (t.m21 * zl + t.m22);
        return std::abs((zin - 50.0) / (zin + 50.0));
    };
    EXPECT_LT(gamma_in(f0), 1e-3);
    // The band's edges, by bisection on each side of f0.
    const auto edge = [&](double inside, double outside) {
        for (int i = 0; i < 60; ++i) {
            const double mid = (inside + outside) / 2;
            (gamma_in(mid) <= 0.2 ? inside : outside) = mid;
        }
        return inside;
    };
    const double band = (edge(f0, 2 * f0) - edge(f0, 0.1 * f0)) / f0;
    EXPECT_NEAR(band, 0.293, 0.01);
}

// Goldfarb and Pucel's via: through a 1.6 mm board a 0.3 mm hole is about
// half a nanohenry, as the makers' typical figures of plated vias say (0.2
// to 0.6 nH through 0.5 to 1.6 mm of board).
TEST(Via, Inductance) {
    EXPECT_GT(lines::via_inductance(1.6e-3, 0.15e-3), 0.4e-9);
    EXPECT_LT(lines::via_inductance(1.6e-3, 0.15e-3), 0.6e-9);
    // Longer and thinner is more.
    EXPECT_GT(lines::via_inductance(0.8e-3, 0.1e-3), lines::via_inductance(0.8e-3, 0.2e-3));
    EXPECT_GT(lines::via_inductance(1.6e-3, 0.2e-3), lines::via_inductance(0.8e-3, 0.2e-3));
}

}  // namespace
