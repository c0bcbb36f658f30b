#include "matching/pi_network.h"

#include <gtest/gtest.h>

#include <vector>

#include "expect_element.h"

namespace {

using matching::pi_network;
using matching_test::expect_element;
using matching_test::Expected;
using matching_test::OPEN;

struct PiReactances {
    Expected Xa;
    double Xb;
    Expected Xc;
};

struct PiCase {
    const char* name;
    float Ri, Xi, Ro, Xo;
    bool exchanged;
    std::vector<PiReactances> solutions;
    const char* fault = nullptr;
};

class PiCases : public testing::TestWithParam<PiCase> {};

TEST_P(PiCases, SolutionsSourceToLoad) {
    const PiCase& c = GetParam();
    matching::PiNetwork r = pi_network(c.Ri, c.Xi, c.Ro, c.Xo);
    EXPECT_EQ(r.exchanged, c.exchanged);
    ASSERT_EQ(r.solutions.size(), c.solutions.size());
    for (std::size_t i = 0; i < c.solutions.size(); ++i) {
        SCOPED_TRACE(i);
        expect_element(r.solutions[i].Xa, c.solutions[i].Xa, "Xa");
        expect_element(r.solutions[i].Xb, c.solutions[i].Xb, "Xb");
        expect_element(r.solutions[i].Xc, c.solutions[i].Xc, "Xc");
    }
    matching_test::expect_stop(r.stop, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    PiNetwork, PiCases,
    testing::Values(
        // Q = sqrt(3), no exchange.
        PiCase{"down", 50, 0, 10, 5, false, {{-28.87, 21.65, -25}, {28.87, -21.65, -25}}},
        // The mirror: Xc, not Xa, changes between the solutions.
        PiCase{"up", 10, 5, 50, 0, true, {{-25, 21.65, -28.87}, {-25, -21.65, 28.87}}},
        PiCase{"reactive", 50, 10, 10, -5, false, {{-26.29, 22.22, 25}, {32.96, -22.22, 25}}},
        // A purely resistive smaller side needs no shunt element there.
        PiCase{"resistive", 50, 0, 10, 0, false, {{-25, 20, OPEN}, {25, -20, OPEN}}},
        PiCase{"resistive_up", 10, 0, 50, 0, true, {{OPEN, 20, -25}, {OPEN, -20, 25}}},
        // Q x Ri + Xi = 0 in the second solution: no shunt at the source.
        PiCase{"source_shunt_open", 50, 50, 25, 25, false, {{-50, 50, -50}, {OPEN, -50, -50}}},
        // Equal resistances: the series element alone, or no network.
        PiCase{"equal", 50, 0, 50, 0, false, {}},
        PiCase{"equal_reactive", 50, -20, 50, 5, false, {{OPEN, 15, OPEN}}},
        // A short circuit at the source and at the load.
        PiCase{"source_short", 0, 0, 50, 0, false, {}, "Division by zero"},
        PiCase{"load_short", 50, 0, 0, 0, false, {}, "Division by zero"},
        // Negative resistances reach the root as typed.
        PiCase{"negative", -50, 0, 10, 0, false, {}, "Illegal function call"}),
    [](const testing::TestParamInfo<PiCase>& p) { return std::string(p.param.name); });

TEST(PiNetwork, DBelowZeroOnlyThroughRoundingCountsAsZero) {
    // 1 + j9 and 82 + j0 have the same parallel resistance, 82 ohms; A and B
    // rounded to single precision leave D a hair below 0.
    matching::PiNetwork r = pi_network(1, 9, 82, 0);
    ASSERT_FALSE(r.stop) << numeric::message(r.stop.fault);
    EXPECT_FALSE(r.exchanged);
    EXPECT_LE(r.D, 0);
    EXPECT_GT(r.D, -1e-7);
    for (const matching::PiSolution& s : r.solutions) {
        EXPECT_EQ(s.Q, 0);
        expect_element(s.Xa, -82.0 / 9, "Xa");
        expect_element(s.Xb, 0, "Xb");
        expect_element(s.Xc, OPEN, "Xc");
    }
}

}  // namespace
