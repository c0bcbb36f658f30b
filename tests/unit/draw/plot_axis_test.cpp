#include "draw/plot_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

TEST(PlotAxis, TicksOfOneTwoFive) {
    EXPECT_EQ(draw::value_axis(0, 10, 0, 100).ticks(), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(draw::value_axis(-0.3, 0.2, 0, 100).ticks(), (std::vector<double>{-0.3, -0.2, -0.1, 0, 0.1, 0.2}));
    EXPECT_EQ((draw::Axis{2, 3000, 0, 100, true}.ticks()), (std::vector<double>{10, 100, 1000}));
    // Equal values get room around them.
    EXPECT_EQ(draw::value_axis(5, 5, 0, 100).ticks(), (std::vector<double>{4, 4.5, 5, 5.5, 6}));
}

// Values a lossless or broken file gives: mu of 1 against the double just
// above it, equal values beyond 2^53, spans of no number. Every axis ends
// its ticks, at most a picture's worth, each one a number of the axis.
TEST(PlotAxis, EveryAxisHasFewTicks) {
    const struct {
        double lo, hi;
        std::size_t at_least;
    } values[] = {
        {1, 1.0000000000000002, 3},  // a lossless line's mu
        {1e20, 1e20, 3},
        {1e20, 1e20 + 16384, 3},
        {-1e300, 1e300, 3},
        {0, 1e-310, 3},
        {-INF, INF, 0},
        {std::nan(""), 1, 0},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(std::to_string(v.lo) + " to " + std::to_string(v.hi));
        const draw::Axis axis = draw::value_axis(v.lo, v.hi, 0, 100);
        const std::vector<double> ticks = axis.ticks();
        EXPECT_GE(ticks.size(), v.at_least);
        EXPECT_LE(ticks.size(), 64u);
        for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_LT(ticks[i - 1], ticks[i]);
        if (v.at_least > 0) {
            EXPECT_TRUE(axis.lo <= v.lo && v.hi <= axis.hi);
        }
    }
    // Axes made directly (the frequencies of a file): too narrow for their
    // precision, no ticks; a logarithmic axis from 0 or across every
    // decade of doubles, a bounded list.
    const draw::Axis axes[] = {
        {4e18, 4e18 + 1024, 0, 100, false}, {1, 1.0000000000000002, 0, 100, false}, {0, 0, 0, 100, false},
        {0, 1e9, 0, 100, true},             {1e-300, 1e300, 0, 100, true},          {1, INF, 0, 100, true},
        {-INF, INF, 0, 100, false},
    };
    for (const draw::Axis& a : axes) {
        SCOPED_TRACE(std::to_string(a.lo) + " to " + std::to_string(a.hi));
        EXPECT_LE(a.ticks().size(), 64u);
    }
    EXPECT_TRUE((draw::Axis{4e18, 4e18 + 1024, 0, 100, false}.ticks().empty()));
}

}  // namespace
