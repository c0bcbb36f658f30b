// The transistor's model for the simulator: its port currents' noise
// A A^H gives the noise figure the noise parameters give, worked out here
// from the shorted-port currents directly (a source admittance Ys at port
// 1, port 2 shorted: F = 1 + <|i1 - i2 (Ys + Y11) / Y21|^2> / Re Ys).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/spice_model.h"
#include "twoport/convert.h"
#include "twoport/reflection.h"

namespace design {
namespace {

using twoport::Complex;
using twoport::Mat2;

Complex polar_deg(double m, double deg) { return std::polar(m, deg * std::numbers::pi / 180); }

double noise_factor_from_currents(const ModelValues& v, Complex ys) {
    const Mat2 cy = v.a * twoport::conj_transpose(v.a);
    const Complex w1 = 1.0, w2 = -(ys + v.y.m11) / v.y.m21;
    // <|w1 i1 + w2 i2|^2>, with CY_ij = <i_i i_j*>.
    const Complex q = w1 * (cy.m11 * std::conj(w1) + cy.m12 * std::conj(w2)) +
                      w2 * (cy.m21 * std::conj(w1) + cy.m22 * std::conj(w2));
    return 1 + q.real() / ys.real();
}

struct ModelCase {
    Mat2 s;
    twoport::NoiseParams noise;
};

TEST(SpiceModel, NoiseCurrentsGiveTheFilesNoiseFigure) {
    const ModelCase cases[] = {
        // BFU520 at 900 MHz: the output port's current is the noisier.
        {{polar_deg(0.47167, -150.99), polar_deg(0.054162, 48.26), polar_deg(8.3211, 93.02), polar_deg(0.42251, -54.47)},
         {std::pow(10.0, 0.9459 / 10), polar_deg(0.0851, 160.46), 0.0943 * 50}},
        // A weak device with a large Rn: the input port's current is the noisier.
        {{polar_deg(0.9, -20), polar_deg(0.01, 80), polar_deg(0.5, 150), polar_deg(0.95, -10)},
         {std::pow(10.0, 3.0 / 10), polar_deg(0.6, 30), 200}},
    };
    for (const ModelCase& c : cases) {
        const ModelValues v = model_values(c.s, c.noise);
        ASSERT_TRUE(v.has_noise && v.realisable);
        EXPECT_LT(std::abs(v.y.m21 - twoport::s_to_y(c.s).m21), 1e-15);
        for (const Complex gs : {Complex(0), Complex(0.3, -0.2), polar_deg(0.7, 135), c.noise.gamma_opt}) {
            const Complex ys = twoport::gamma_to_y(gs);
            EXPECT_NEAR(noise_factor_from_currents(v, ys), twoport::noise_factor(c.noise, gs), 1e-12);
        }
    }
}

TEST(SpiceModel, NoNoiseDataNoNoiseCurrents) {
    const ModelValues v = model_values(twoport::identity(), std::nullopt);
    EXPECT_FALSE(v.has_noise);
    EXPECT_EQ(v.a, Mat2{});
}

TEST(SpiceModel, ImpossibleNoiseParametersAreNamed) {
    // 4 Rn Gopt = 4 * 1 * 0.02 = 0.08 < Fmin - 1 = 1.
    const Mat2 s{0.5, 0.05, 4.0, 0.4};
    EXPECT_FALSE(model_values(s, twoport::NoiseParams{2.0, 0.0, 1.0}).realisable);
    EXPECT_TRUE(model_values(s, twoport::NoiseParams{2.0, 0.0, 20.0}).realisable);
}

TEST(SpiceModel, EverySettingNamesAnElementOfTheSubcircuit) {
    const std::string sub = model_subcircuit("dev");
    for (const ModelSetting& s : model_settings(ModelValues{}, 1e9))
        EXPECT_NE(sub.find("\n" + s.element + " "), std::string::npos) << s.element;
}

}  // namespace
}  // namespace design
