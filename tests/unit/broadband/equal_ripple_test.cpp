// The equal-ripple prototype against the textbook: n = 2 in closed form,
// n = 2 and 3 against a search over every ladder of that order, and the
// Bode-Fano bound against a hand computation.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "broadband/equal_ripple.h"

namespace {

// The worst reflection over 0 < w <= 1 of 1 ohm with g[0] across it, the
// rest of the ladder alternating series and shunt, and the generator.
double ladder_worst(const std::vector<double>& g, double generator) {
    double worst = 0;
    for (int i = 1; i <= 400; ++i) {
        const double w = i / 400.0;
        std::complex<double> y{1, w * g[0]}, z = 1.0 / y;
        for (std::size_t k = 1; k < g.size(); ++k)
            z = k % 2 ? z + std::complex<double>{0, w * g[k]} : 1.0 / (1.0 / z + std::complex<double>{0, w * g[k]});
        worst = std::max(worst, std::abs((z - generator) / (z + generator)));
    }
    return worst;
}

// n = 2, delta = 1: sinh a - sinh b = sqrt 2, and the worst reflection
// (1 + 2 sinh^2 b)/(1 + 2 sinh^2 a) is least at sinh a = (1 + sqrt 2)/sqrt 2,
// where it is 3 - 2 sqrt 2 (worked by hand from its derivative); then g2 =
// 1/2 and the generator 1/sqrt 2.
TEST(EqualRipple, SecondOrderClosedForm) {
    const broadband::Prototype p = broadband::equal_ripple(2, 1.0);
    ASSERT_EQ(p.g.size(), 2u);
    EXPECT_NEAR(p.g[0], 1.0, 1e-9);
    EXPECT_NEAR(p.g[1], 0.5, 1e-6);
    EXPECT_NEAR(p.worst, 3 - 2 * std::numbers::sqrt2, 1e-9);
    EXPECT_NEAR(p.generator, 1 / std::numbers::sqrt2, 1e-6);
}

// The prototype's ladder reaches its promise, and no ladder of the same
// order with the load's reactance as its first element does much better (a
// grid over the other elements and the generator, then finer ones around
// the best): at large ripple a ladder whose reflection is not of the
// Chebyshev family gains a little (0.3186 against 0.3216 for n = 3, delta
// = 0.4823), which the refinement of the real ladder takes up.
struct OrderCase {
    int n;
    double decrement;
};

class EqualRippleOrder : public testing::TestWithParam<OrderCase> {};

double best_by_search(int n, double g1) {
    std::vector<double> best_g(static_cast<std::size_t>(n), 1.0);
    best_g[0] = g1;
    double best = 1, best_r = 1;
    double span = 1.2;
    for (int round = 0; round < 4; ++round, span /= 4) {
        const std::vector<double> centre = best_g;
        const double centre_r = best_r;
        const int steps = 12;
        std::vector<double> g = centre;
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= (n > 2 ? steps : 0); ++j)
                for (int k = 0; k <= steps; ++k) {
                    g[1] = centre[1] * std::exp(span * (2.0 * i / steps - 1));
                    if (n > 2) g[2] = centre[2] * std::exp(span * (2.0 * j / steps - 1));
                    const double r = centre_r * std::exp(span * (2.0 * k / steps - 1));
                    const double w = ladder_worst(g, r);
                    if (w < best) best = w, best_g = g, best_r = r;
                }
    }
    return best;
}

TEST_P(EqualRippleOrder, ReachesItsPromiseAndNoLadderDoesBetter) {
    const auto [n, decrement] = GetParam();
    const broadband::Prototype p = broadband::equal_ripple(n, decrement);
    EXPECT_NEAR(p.g[0], 1 / decrement, 1e-9);
    EXPECT_NEAR(ladder_worst(p.g, p.generator), p.worst, 1e-6);
    EXPECT_GT(best_by_search(n, p.g[0]), p.worst * 0.985);
}

INSTANTIATE_TEST_SUITE_P(Orders, EqualRippleOrder,
                         testing::Values(OrderCase{2, 1.0}, OrderCase{2, 0.5}, OrderCase{3, 1.0}, OrderCase{3, 0.4823}));

// Published figures: the three-part match of R = 1, C = 1 at omega = 1
// (four elements with the load's C) reaches 0.086; five resonators on
// delta = 0.4823 a mismatch loss of 0.33 dB.
TEST(EqualRipple, PublishedFigures) {
    EXPECT_NEAR(broadband::equal_ripple(4, 1.0).worst, 0.0862, 5e-4);
    const double w = broadband::equal_ripple(5, 0.4823).worst;
    EXPECT_NEAR(-10 * std::log10(1 - w * w), 0.33, 5e-3);
}

// 40 ohms with 120 nH in series over 295 to 405 MHz: delta = 40 /
// (2 pi 110e6 * 120e-9) = 0.482288; exp(-pi delta) = 0.219775, a mismatch
// loss of 0.2150 dB (worked by hand).
TEST(BodeFano, SeriesRLBound) {
    const double delta = 40 / (2 * std::numbers::pi * 110e6 * 120e-9);
    EXPECT_NEAR(delta, 0.482288, 1e-6);
    const double g = broadband::bode_fano_gamma(delta);
    EXPECT_NEAR(g, 0.219775, 1e-6);
    EXPECT_NEAR(-10 * std::log10(1 - g * g), 0.2150, 1e-4);
}

}  // namespace
