/*
 * Runs the tee matching between a source Ri + jXi and a load Ro + jXo against a table of worked
 * cases. Each row passes through one parameterised test that compares the exchanged flag, the
 * solutions in their order and the fault that stopped the calculation. Two further tests check the
 * sign of zero and Q.
 */
#include "matching/tee_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "expect_element.h"

namespace {

using matching::tee_network;
using matching_test::expect_element;
using matching_test::Expected;
using matching_test::OPEN;

struct TeeReactances {
    double XA;
    // Unlike the series elements, the shunt one can be expected as OPEN.
    Expected XB;
    double XC;
};

struct TeeCase {
    const char* name;
    float Ri, Xi, Ro, Xo;
    bool exchanged;
    std::vector<TeeReactances> solutions;
    const char* fault = nullptr;
};

class TeeCases : public testing::TestWithParam<TeeCase> {};

TEST_P(TeeCases, SolutionsSourceToLoad) {
    const TeeCase& c = GetParam();
    matching::TeeNetwork r = tee_network(c.Ri, c.Xi, c.Ro, c.Xo);
    EXPECT_EQ(r.exchanged, c.exchanged);
    // Fatal on purpose: the loop below indexes both lists by the same i.
    ASSERT_EQ(r.solutions.size(), c.solutions.size());
    for (std::size_t i = 0; i < c.solutions.size(); ++i) {
        SCOPED_TRACE(i);
        expect_element(r.solutions[i].XA, c.solutions[i].XA, "XA");
        expect_element(r.solutions[i].XB, c.solutions[i].XB, "XB");
        expect_element(r.solutions[i].XC, c.solutions[i].XC, "XC");
    }
    matching_test::expect_stop(r.stop, c.fault);
}

// In "down", Q = sqrt(50 / 10 - 1) = 2, so XB is 50 / 2 = 25 and XC is 10 * 2 = 20 with the
// opposite sign. "reactive" subtracts the end reactances: XA = 0 - 10, XC = -20 + 5 = -15.
INSTANTIATE_TEST_SUITE_P(
    TeeNetwork, TeeCases,
    testing::Values(
        TeeCase{"down", 50, 0, 10, 0, false, {{0, 25, -20}, {0, -25, 20}}},
        TeeCase{"up", 10, 0, 50, 0, true, {{-20, 25, 0}, {20, -25, 0}}},
        TeeCase{"reactive", 50, 10, 10, -5, false, {{-10, 25, -15}, {-10, -25, 25}}},
        // Equal resistances: no shunt element, one series element cancels
        // both reactances; none at all when they cancel already.
        TeeCase{"equal", 50, 10, 50, -5, false, {{-5, OPEN, 0}}},
        TeeCase{"equal_cancelled", 50, 10, 50, -10, false, {}},
        TeeCase{"load_short", 50, 0, 0, 0, false, {}, "Division by zero"},
        TeeCase{"both_short", 0, 0, 0, 0, false, {}, "Division by zero"},
        TeeCase{"negative", -10, 0, 50, 0, true, {}, "Illegal function call"}),
    [](const testing::TestParamInfo<TeeCase>& p) { return std::string(p.param.name); });

// The sign bit is tested because -0.0 == 0 holds, so comparing values would miss it.
TEST(TeeNetwork, NegativeOfZeroPrintsAsZero) {
    matching::TeeNetwork r = tee_network(50, 0, 10, 0);
    EXPECT_FALSE(std::signbit(r.solutions.at(0).XA.X));
    EXPECT_FALSE(std::signbit(r.solutions.at(1).XA.X));
    matching::TeeNetwork up = tee_network(10, 0, 50, 0);
    EXPECT_FALSE(std::signbit(up.solutions.at(0).XC.X));
}

// The reactances 10 and -5 leave Q at sqrt(50 / 10 - 1) = 2; its sign tells the two solutions
// apart.
TEST(TeeNetwork, QIsThatOfAnLSectionBetweenTheResistances) {
    matching::TeeNetwork r = tee_network(50, 10, 10, -5);
    EXPECT_FLOAT_EQ(r.solutions.at(0).Q, 2);
    EXPECT_FLOAT_EQ(r.solutions.at(1).Q, -2);
}

}  // namespace
