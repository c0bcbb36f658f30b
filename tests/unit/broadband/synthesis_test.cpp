// The synthesis before any refinement: the bandpass ladder with its Norton
// transformer is the prototype moved to the band, so at 50 ohms it keeps
// the prototype's promise exactly; the lowpass ladder ends on the
// prototype's generator and keeps it only there.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "broadband/refine.h"
#include "broadband/synthesis.h"

namespace {

using Z = std::complex<double>;

std::vector<broadband::LoadSample> grid(double f1, double f2, Z (*load)(double)) {
    std::vector<broadband::LoadSample> g;
    for (int i = 0; i <= 300; ++i) {
        const double w = 2 * std::numbers::pi * (f1 + (f2 - f1) * i / 300);
        g.push_back({w, load(w)});
    }
    return g;
}

Z antenna(double w) { return {40, w * 120e-9}; }
Z rc(double w) { return 1.0 / Z{1 / 50.0, w * 3.183e-12}; }

TEST(Synthesis, NortonTransformerKeepsThePromise) {
    const double w1 = 2 * std::numbers::pi * 295e6, w2 = 2 * std::numbers::pi * 405e6;
    const broadband::Band band{w1, w2, true};
    const broadband::LoadFit fit{broadband::LoadForm::series_l, 40, 120e-9, 0};
    const broadband::Synthesis s = broadband::synthesise(fit, band, 10);
    EXPECT_EQ(s.n, 5);
    EXPECT_TRUE(s.transformed);
    EXPECT_EQ(s.ladder.size(), 10u);
    for (const broadband::Part& p : s.ladder) EXPECT_GT(p.value, 0);
    EXPECT_NEAR(broadband::worst_reflection(s.ladder, grid(295e6, 405e6, antenna), {}), s.promise(), 1e-4);
}

TEST(Synthesis, LowpassEndsOnThePrototypeGenerator) {
    const broadband::Band band{2 * std::numbers::pi * 1e6, 2 * std::numbers::pi * 1e9, false};
    const broadband::LoadFit fit{broadband::LoadForm::parallel_c, 50, 3.183e-12, 0};
    const broadband::Synthesis s = broadband::synthesise(fit, band, 3);
    EXPECT_EQ(s.n, 4);
    EXPECT_FALSE(s.transformed);
    EXPECT_NEAR(s.generator_ohms, 42.07, 0.01);
    // Seen from its own generator the ladder is the prototype.
    double worst = 0;
    for (const broadband::LoadSample& p : grid(1e6, 1e9, rc)) {
        const Z z = broadband::input_impedance(s.ladder, p.z, p.omega, {});
        worst = std::max(worst, std::abs((z - s.generator_ohms) / (z + s.generator_ohms)));
    }
    EXPECT_NEAR(worst, s.promise(), 1e-4);
}

}  // namespace
