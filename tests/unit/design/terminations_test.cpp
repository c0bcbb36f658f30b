// The source of highest available gain within a noise figure limit, against
// a search of the whole Smith chart: every source on a fine grid whose
// noise figure is within the limit has no more available gain than the one
// found, and that one meets the limit.
#include "design/terminations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "twoport/decibel.h"
#include "twoport/gains.h"
#include "twoport/stability.h"

namespace {

using design::Complex;

Complex polar_deg(double mag, double angle) { return std::polar(mag, angle * std::numbers::pi / 180); }

struct WithinCase {
    const char* name;
    twoport::Mat2 s;
    twoport::NoiseParams noise;
    double limit_db;
};

// The highest GA over a grid of sources in the unit disc within the limit.
double grid_best(const WithinCase& c) {
    const double f = twoport::power_ratio(c.limit_db);
    double best = 0;
    constexpr double STEP = 0.005;
    for (double x = -1; x <= 1; x += STEP)
        for (double y = -1; y <= 1; y += STEP) {
            const Complex g(x, y);
            if (std::abs(g) < 1 && twoport::noise_factor(c.noise, g) <= f) best = std::max(best, twoport::ga(c.s, g));
        }
    return best;
}

TEST(Terminations, BestSourceWithinTheLimitBeatsEveryOtherSource) {
    const twoport::Mat2 a{polar_deg(0.3, -60), polar_deg(0.01, 40), polar_deg(3, 100), polar_deg(0.4, -30)};
    const twoport::Mat2 b{polar_deg(0.6, -150), polar_deg(0.05, 30), polar_deg(4, 80), polar_deg(0.3, -60)};
    const twoport::NoiseParams na{twoport::power_ratio(1.0), polar_deg(0.5, 120), 10};
    const twoport::NoiseParams nb{twoport::power_ratio(0.4), polar_deg(0.4, 100), 8};
    const WithinCase cases[] = {
        {"a, near NFmin", a, na, 1.1}, {"a, on the circle", a, na, 2.0}, {"a, the match within", a, na, 10},
        {"b, near NFmin", b, nb, 0.45}, {"b, on the circle", b, nb, 1.0}, {"b, the match within", b, nb, 10},
    };
    for (const WithinCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(twoport::mu(c.s), 1);  // the conditions of use: a stabilised two-port
        const auto source = design::best_source_within(c.s, c.noise, twoport::power_ratio(c.limit_db));
        ASSERT_TRUE(source);
        EXPECT_LE(twoport::power_db(twoport::noise_factor(c.noise, *source)), c.limit_db + 1e-9);
        const double found = twoport::ga(c.s, *source), grid = grid_best(c);
        EXPECT_GE(found, grid * (1 - 1e-12));
        EXPECT_LE(found, grid * 1.005);  // the grid comes close to it
    }
}

}  // namespace
