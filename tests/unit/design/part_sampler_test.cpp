// The tolerance run's draws: the engine is the standard's mt19937_64 (its
// 10000th word from the default seed is the value the C++ standard
// prints), the factors stay within the tolerance, a seed gives the same
// factors again, they spread evenly across the interval, and a run's
// sample k takes the draws k n to k n + n - 1 in signal order.
#include "design/part_sampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/tolerance.h"

namespace {

using design::PartSampler;

TEST(PartSampler, TheStandardSequenceThroughTheOwnMapping) {
    // [rand.predef]: the 10000th invocation of a default-constructed
    // mt19937_64 gives 9981545732273789042; its top 53 bits are
    // 4873801627086811, so u = 4873801627086811 / 2^53.
    PartSampler sampler(std::mt19937_64::default_seed, 0.05);
    double factor = 0;
    for (int i = 0; i < 10000; ++i) factor = sampler.next();
    EXPECT_EQ(design::unit_interval(9981545732273789042ULL), 4873801627086811.0 / 9007199254740992.0);
    EXPECT_NEAR(design::unit_interval(9981545732273789042ULL), 0.5411006783847329, 1e-16);
    EXPECT_DOUBLE_EQ(factor, 1.0041100678384733);
}

TEST(PartSampler, TheMappingCoversZeroToBelowOne) {
    EXPECT_EQ(design::unit_interval(0), 0.0);
    EXPECT_EQ(design::unit_interval(2047), 0.0);  // below the top 53 bits
    EXPECT_EQ(design::unit_interval(std::numeric_limits<std::uint64_t>::max()), 1 - 0x1p-53);
    EXPECT_EQ(design::unit_interval(1ULL << 63), 0.5);
}

TEST(PartSampler, FactorsStayWithinTheTolerance) {
    for (double t : {0.10, 0.05, 0.02, 0.01, 0.5}) {
        PartSampler sampler(7, t);
        double low = 2, high = 0;
        for (int i = 0; i < 100000; ++i) {
            const double f = sampler.next();
            low = std::min(low, f), high = std::max(high, f);
        }
        EXPECT_GE(low, 1 - t);
        EXPECT_LT(high, 1 + t);
        EXPECT_LT(low, 1 - 0.999 * t) << "the draws reach near the lower bound";
        EXPECT_GT(high, 1 + 0.999 * t) << "and near the upper";
    }
}

TEST(PartSampler, ASeedGivesTheSameFactorsAgain) {
    PartSampler a(12345, 0.05), b(12345, 0.05), c(12346, 0.05);
    int same_as_other_seed = 0;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        same_as_other_seed += x == c.next();
    }
    EXPECT_EQ(same_as_other_seed, 0);
}

TEST(PartSampler, FactorsSpreadEvenly) {
    constexpr int N = 200000, BINS = 20;
    const double t = 0.05;
    PartSampler sampler(1, t);
    int counts[BINS] = {};
    double sum = 0, squares = 0;
    for (int i = 0; i < N; ++i) {
        const double f = sampler.next();
        ++counts[static_cast<int>((f - (1 - t)) / (2 * t) * BINS)];
        sum += f - 1;
        squares += (f - 1) * (f - 1);
    }
    // Each bin's count is binomial: 10000 expected, sigma about 98.
    for (int count : counts) EXPECT_NEAR(count, N / BINS, 400);
    // Uniform on [-t, t): mean 0 (sigma of the mean t / sqrt(3 N)), variance t^2 / 3.
    EXPECT_NEAR(sum / N, 0, 4 * t / std::sqrt(3.0 * N));
    EXPECT_NEAR(squares / N / (t * t / 3), 1, 0.02);
}

TEST(PartSampler, TheSeriesTolerances) {
    EXPECT_EQ(design::series_tolerance(design::Series::E12), 0.10);
    EXPECT_EQ(design::series_tolerance(design::Series::E24), 0.05);
    EXPECT_EQ(design::series_tolerance(design::Series::E48), 0.02);
    EXPECT_EQ(design::series_tolerance(design::Series::E96), 0.01);
    EXPECT_FALSE(design::series_tolerance(design::Series::exact));
}

}  // namespace
