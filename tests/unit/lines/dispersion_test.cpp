// Kirschning and Jansen's dispersion against two other published models:
// Kobayashi's effective permittivity ("A dispersion formula of microstrip
// lines", IEEE MTT-36, 1988, within 0.6 % of numerical results for
// 0.1 <= W/h <= 10, 1 < er <= 128), and the closed form of the
// power-current impedance of Bianco, Panini, Parodi and Ridella (IEEE
// MTT-26, 1978), Z(f) = Z0 (eeff(f) - 1)/(eeff0 - 1) sqrt(eeff0/eeff(f)).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lines/dispersion.h"
#include "lines/quasi_static.h"
#include "lines/wave.h"

namespace {

double kobayashi_eeff(double u, double er, double eeff0, double h, double f) {
    const double tm0 = lines::C0 * std::atan(er * std::sqrt((eeff0 - 1) / (er - eeff0))) /
                       (2 * std::numbers::pi * h * std::sqrt(er - eeff0));
    const double f50 = tm0 / (0.75 + (0.75 - 0.332 / std::pow(er, 1.73)) * u);
    const double a = 1 / (1 + std::sqrt(u));
    const double m0 = 1 + a + 0.32 * a * a * a;
    const double mc = u <= 0.7 ? 1 + 1.4 / (1 + u) * (0.15 - 0.235 * std::exp(-0.45 * f / f50)) : 1;
    const double m = std::min(m0 * mc, 2.32);
    return er - (er - eeff0) / (1 + std::pow(f / f50, m));
}

struct DispersionCase {
    double er, u;
};

constexpr DispersionCase DISPERSION_CASES[] = {{2.2, 0.3}, {2.2, 1}, {2.2, 3}, {4.4, 0.3}, {4.4, 1},
                                               {4.4, 3},   {9.8, 0.3}, {9.8, 1}, {9.8, 3}};

TEST(Dispersion, PermittivityAgreesWithKobayashi) {
    const double h = 1e-3;
    for (const DispersionCase& c : DISPERSION_CASES)
        for (double fn : {5.0, 10.0, 20.0}) {
            const double e0 = lines::quasi_static(c.u, 0, c.er).eeff;
            const double kj = lines::eeff_at(c.u, c.er, e0, fn);
            const double kob = kobayashi_eeff(c.u, c.er, e0, h, fn * 1e9 / (h * 1e3));
            EXPECT_NEAR(kj, kob, 0.01 * kob) << c.er << " " << c.u << " " << fn;
        }
}

// The two impedances rise together with frequency, within 5 % of each
// other up to f h = 20 GHz mm.
TEST(Dispersion, ImpedanceNearThePowerCurrentClosedForm) {
    for (const DispersionCase& c : DISPERSION_CASES)
        for (double fn : {5.0, 10.0, 20.0}) {
            const lines::QuasiStatic q = lines::quasi_static(c.u, 0, c.er);
            const double e = lines::eeff_at(c.u, c.er, q.eeff, fn);
            const double kj = lines::z0_at(c.u, c.er, q.eeff, e, q.z0, fn);
            const double bianco = q.z0 * (e - 1) / (q.eeff - 1) * std::sqrt(q.eeff / e);
            EXPECT_NEAR(kj, bianco, 0.05 * bianco) << c.er << " " << c.u << " " << fn;
            EXPECT_GT(kj, q.z0) << c.er << " " << c.u << " " << fn;
        }
}

}  // namespace
