// A microstrip line's impedance, effective permittivity and S-parameters
// against published figures and the textbook's closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lines/microstrip.h"
#include "lines/quasi_static.h"
#include "lines/wave.h"

namespace {

using lines::Dielectric;
using lines::Substrate;

// The line Hammerstad and Jensen's model is quoted for: W = 3 mm on FR-4 of
// er 4.413, h 1.55 mm, 35 um copper; 49.1 ohms and eeff 3.32 at 1 GHz.
TEST(Microstrip, PublishedFigureOfAnFr4Line) {
    const Substrate fr4{4.413, 1.55e-3, 35e-6, 0.0182, 1.7e-8, 0.15e-6, Dielectric::constant, 1e9};
    for (Dielectric d : {Dielectric::constant, Dielectric::svensson}) {
        Substrate s = fr4;
        s.dielectric = d;
        const lines::LineAt line = lines::line_at(s, 3e-3, 1e9);
        EXPECT_NEAR(line.z0, 49.1, 0.01 * 49.1);
        EXPECT_NEAR(line.eeff, 3.32, 0.01 * 3.32);
    }
}

// Pozar, "Microwave Engineering", the worked microstrip design of section
// 3.8: W/d = 3.081 on er = 2.2 is a 50-ohm line with eeff = 1.87 (his
// closed forms, about 1 %).
TEST(Microstrip, PozarsFiftyOhmLine) {
    const lines::QuasiStatic q = lines::quasi_static(3.081, 0, 2.2);
    EXPECT_NEAR(q.z0, 50, 0.5);
    EXPECT_NEAR(q.eeff, 1.87, 0.02);
}

// In air the field sees no dielectric: eeff is 1 whatever the width, and a
// thick strip is wider than a thin one (lower impedance).
TEST(Microstrip, AirAndThickness) {
    for (double u : {0.1, 1.0, 10.0}) {
        EXPECT_NEAR(lines::quasi_static(u, 0.05, 1).eeff, 1, 1e-12) << u;
        EXPECT_LT(lines::quasi_static(u, 0.05, 4).z0, lines::quasi_static(u, 0, 4).z0) << u;
    }
}

// The strip's thickness against Wheeler's own widening ("Transmission-line
// properties of a strip on a dielectric sheet on a plane", IEEE MTT-25,
// 1977), which Hammerstad and Jensen fitted: in air a strip of thickness t
// is a thin one wider by (t/pi) ln(4e / sqrt((t/h)^2 + (1/(pi (W/t + 1.1)))^2)).
TEST(Microstrip, ThicknessAsWheelersWidening) {
    for (double t_h : {0.01, 0.035, 0.1})
        for (double u : {0.1, 0.3, 1.0, 3.0, 10.0}) {
            const double x = 1 / (std::numbers::pi * (u / t_h + 1.1));
            const double du = t_h / std::numbers::pi * std::log(4 * std::numbers::e / std::sqrt(t_h * t_h + x * x));
            const double wheeler = lines::z0_air(u + du);
            EXPECT_NEAR(lines::quasi_static(u, t_h, 1).z0, wheeler, 0.01 * wheeler) << t_h << " " << u;
        }
}

// Dispersion starts from the quasi-static values and draws the field into
// the dielectric as the frequency rises: eeff rises towards er.
TEST(Microstrip, DispersionRisesTowardsTheSubstrate) {
    const Substrate s{9.8, 0.635e-3, 0, 0, 0, 0, Dielectric::constant, 1e9};
    const double w = 0.6e-3;
    const lines::LineAt low = lines::line_at(s, w, 1e6);
    EXPECT_NEAR(low.eeff, low.eeff_static, 1e-6);
    EXPECT_NEAR(low.z0, low.z0_static, 1e-3);
    double last = low.eeff;
    for (double f : {5e9, 10e9, 20e9, 40e9, 80e9}) {
        const double e = lines::line_at(s, w, f).eeff;
        EXPECT_GT(e, last) << f;
        EXPECT_LT(e, 9.8) << f;
        last = e;
    }
}

// Without loss a line a quarter wave long at f turns the 50-ohm load into
// Zc^2 / 50 (the textbook's quarter-wave transformer): S11 is that
// impedance's reflection, S21 is -90 degrees, and no power is lost.
TEST(Microstrip, LosslessQuarterWave) {
    const Substrate s{3.66, 0.508e-3, 35e-6, 0, 0, 0, Dielectric::constant, 1e9};
    for (double w : {0.3e-3, 1.1e-3, 3e-3}) {
        const double f = 5e9;
        const lines::LineAt line = lines::line_at(s, w, f);
        const double quarter = std::numbers::pi / 2 / line.beta;
        const twoport::Mat2 sp = lines::line_s(s, w, quarter, f);
        const double zin = line.z0 * line.z0 / 50;
        EXPECT_NEAR(std::abs(sp.m11), std::abs((zin - 50) / (zin + 50)), 1e-9) << w;
        EXPECT_NEAR(std::arg(sp.m21), -std::numbers::pi / 2, 1e-9) << w;
        EXPECT_NEAR(std::norm(sp.m11) + std::norm(sp.m21), 1, 1e-12) << w;
        EXPECT_NEAR(std::abs(sp.m12 - sp.m21), 0, 1e-12) << w;
    }
}

// With loss, a line of its own impedance at both ends loses exp(-2 alpha L)
// of the power, alpha the conductor's and the dielectric's together.
TEST(Microstrip, LossOfAMatchedLine) {
    const Substrate s{4.413, 1.55e-3, 35e-6, 0.0182, 1.7e-8, 0.15e-6, Dielectric::constant, 1e9};
    const double f = 10e9, len = 0.025;
    const lines::LineAt line = lines::line_at(s, 3e-3, f);
    const twoport::Mat2 t = lines::line_abcd(line, len);
    // S21 at the line's own impedance: 1 / cosh + sinh terms reduce to exp(-gamma L).
    const std::complex<double> zc = line.zc;
    const std::complex<double> s21 = 2.0 / (t.m11 + t.m12 / zc + t.m21 * zc + t.m22);
    EXPECT_NEAR(std::abs(s21), std::exp(-(line.alpha_c + line.alpha_d) * len), 1e-4);
}

}  // namespace
