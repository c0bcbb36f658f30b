#include "matching/l_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "expect_element.h"

namespace {

using matching::l_section;
using matching::LArrangement;
using matching_test::expect_element;
using matching_test::Expected;
using matching_test::OPEN;

struct Pair {
    Expected Xp;
    double Xs;
};

struct LCase {
    const char* name;
    float Ri, Xi, Ro, Xo;
    std::vector<Pair> at_input, at_output;  // empty: no solution there
    const char* fault = nullptr;
};

void expect_arrangement(const LArrangement& a, const std::vector<Pair>& expected) {
    EXPECT_EQ(a.solved, !expected.empty());
    ASSERT_EQ(a.solutions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        expect_element(a.solutions[i].Xp, expected[i].Xp, "Xp");
        expect_element(a.solutions[i].Xs, expected[i].Xs, "Xs");
    }
}

class LSectionCases : public testing::TestWithParam<LCase> {};

TEST_P(LSectionCases, SolutionsInPrintedOrder) {
    const LCase& c = GetParam();
    matching::LSection r = l_section(c.Ri, c.Xi, c.Ro, c.Xo);
    {
        SCOPED_TRACE("Xp IS AT INPUT");
        expect_arrangement(r.at_input, c.at_input);
    }
    {
        SCOPED_TRACE("Xp IS AT OUTPUT");
        expect_arrangement(r.at_output, c.at_output);
    }
    matching_test::expect_stop(r.stop, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    LSection, LSectionCases,
    testing::Values(
        // Source resistance above the load: only the shunt at the input works.
        LCase{"down", 50, 0, 10, 0, {{-25, 20}, {25, -20}}, {}},
        // The mirror: only the shunt at the output works, negative root first.
        LCase{"up", 10, 0, 50, 0, {}, {{25, -20}, {-25, 20}}},
        // Both arrangements (D = 4, then D = 9).
        LCase{"both", 10, 30, 20, 40, {{-20, 0}, {-100, -80}}, {{100, -60}, {-20, 0}}},
        // Equal resistances: the arrangements are not tried (series_match_test.cpp).
        LCase{"equal", 50, 0, 50, 0, {}, {}},
        LCase{"equal_reactive", 50, 25, 50, 0, {}, {}},
        // D a little above 0: a large shunt reactance, no special case.
        LCase{"nearly_equal", 50, 0, 49.5f, 0, {{-497.49, 4.975}, {497.49, -4.975}}, {}},
        // Ri = 0 and Ro = 0 divide by zero before anything is printed.
        LCase{"source_short", 0, 10, 50, 0, {}, {}, "Division by zero"},
        LCase{"load_short", 50, 0, 0, 0, {}, {}, "Division by zero"},
        // The first arrangement is complete before the second overflows.
        LCase{"overflow_second", 50, 0, 1e-3f, 1e19f,
             {{-0.2236, -1e19}, {0.2236, -1e19}}, {}, "Overflow"}),
    [](const testing::TestParamInfo<LCase>& p) { return std::string(p.param.name); });

TEST(LSection, QCarriesTheSignOfEachSolution) {
    matching::LSection r = l_section(10, 30, 20, 40);
    EXPECT_FLOAT_EQ(r.at_input.D, 4);
    EXPECT_FLOAT_EQ(r.at_output.D, 9);
    EXPECT_FLOAT_EQ(r.at_input.solutions[0].Q, 2);
    EXPECT_FLOAT_EQ(r.at_input.solutions[1].Q, -2);
    EXPECT_FLOAT_EQ(r.at_output.solutions[0].Q, -3);
    EXPECT_FLOAT_EQ(r.at_output.solutions[1].Q, 3);
}

TEST(LSection, ZeroReactanceHasNoMinusSign) {
    matching::LSection r = l_section(10, 30, 20, 40);
    EXPECT_FALSE(std::signbit(r.at_input.solutions[0].Xs.X));
    EXPECT_FALSE(std::signbit(r.at_output.solutions[1].Xs.X));
}

}  // namespace
