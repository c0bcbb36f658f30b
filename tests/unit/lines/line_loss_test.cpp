// The conductor's and the dielectric's loss against the textbook's figures
// and against second methods: Wheeler's incremental inductance rule for
// the conductor, the perturbation of the effective permittivity for the
// dielectric.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lines/line_loss.h"
#include "lines/quasi_static.h"
#include "lines/wave.h"

namespace {

// Copper (5.8e7 S/m) has a skin depth of 2.09 um at 1 GHz and 0.66 um at
// 10 GHz (Pozar, "Microwave Engineering", table of conductors); its surface
// resistance at 1 GHz is 8.25 mohm.
TEST(LineLoss, SkinDepthOfCopper) {
    const double rho = 1 / 5.8e7;
    EXPECT_NEAR(lines::skin_depth(rho, 1e9), 2.09e-6, 0.01e-6);
    EXPECT_NEAR(lines::skin_depth(rho, 10e9), 0.661e-6, 0.005e-6);
    EXPECT_NEAR(lines::surface_resistance(rho, 1e-3, 1e9), 8.25e-3, 0.05e-3);
    // Thinner than its skin depth a metal is a sheet of rho / t.
    EXPECT_NEAR(lines::surface_resistance(rho, 1e-6, 1e3), rho / 1e-6, 1e-3 * rho / 1e-6);
}

// Hammerstad's roughness: none adds nothing, a roughness as deep as the skin
// depth about 60 %, a deep one doubles the loss at most.
TEST(LineLoss, RoughnessFactor) {
    const double rho = 1.72e-8, f = 5e9, delta = lines::skin_depth(rho, f);
    EXPECT_DOUBLE_EQ(lines::roughness_factor(0, rho, f), 1);
    EXPECT_NEAR(lines::roughness_factor(delta, rho, f), 1.61, 0.01);
    EXPECT_NEAR(lines::roughness_factor(20 * delta, rho, f), 2, 0.002);
}

// Wheeler's rule: R' = (Rs / eta0) dZ01/dn, every metal wall receding by dn
// (the strip narrower and thinner, the gap to the ground higher), Z01 the
// line's impedance in air; alpha_c = R' / (2 Z0). The current distribution
// factor's loss lies within 30 % above it for strips of W/h 2 to 10.
double wheeler_loss(double u, double h, double t, double er, double rho, double f) {
    const auto z01 = [](double w, double hh, double tt) { return lines::quasi_static(w / hh, tt / hh, 1).z0; };
    const double w = u * h, d = 1e-9;
    const double dz = (-2 * (z01(w + d, h, t) - z01(w - d, h, t)) - 2 * (z01(w, h, t + d) - z01(w, h, t - d)) +
                       2 * (z01(w, h + d, t) - z01(w, h - d, t))) / (2 * d);
    return lines::surface_resistance(rho, t, f) / lines::ETA0 * dz / (2 * lines::quasi_static(u, t / h, er).z0);
}

TEST(LineLoss, ConductorAgainstWheelersRule) {
    const double h = 1e-3, t = 35e-6, rho = 1.72e-8, f = 5e9, er = 4;
    for (double u : {2.0, 5.0, 10.0}) {
        const double z0 = lines::quasi_static(u, t / h, er).z0;
        const double ratio = lines::conductor_loss(z0, u * h, rho, t, 0, f) / wheeler_loss(u, h, t, er, rho, f);
        EXPECT_GT(ratio, 1.0) << u;
        EXPECT_LT(ratio, 1.3) << u;
    }
}

// The dielectric's loss by perturbation: er -> er (1 - j tand) moves eeff by
// -j tand er d(eeff)/d(er), and the wave's k0 sqrt(eeff) gains that
// imaginary part over 2 sqrt(eeff).
TEST(LineLoss, DielectricByPerturbation) {
    const double tand = 0.01, f = 10e9, k0 = 2 * std::numbers::pi * f / lines::C0;
    for (double u : {0.3, 1.0, 4.0})
        for (double er : {2.2, 4.4, 9.8}) {
            const double e = lines::eeff_zero_thickness(u, er), d = 1e-6;
            const double slope = (lines::eeff_zero_thickness(u, er + d) - lines::eeff_zero_thickness(u, er - d)) / (2 * d);
            const double alpha = k0 * tand * er * slope / (2 * std::sqrt(e));
            EXPECT_NEAR(lines::dielectric_loss(er, e, tand, f), alpha, 0.03 * alpha) << u << " " << er;
        }
}

}  // namespace
