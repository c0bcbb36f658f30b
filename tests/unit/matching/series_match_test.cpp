// Equal resistances: each of the three solvers answers with the series
// reactance alone, -(Xi + Xo), or with no network when the reactances
// cancel, and says so in its result.
#include "matching/series_match.h"

#include <gtest/gtest.h>

#include "expect_element.h"
#include "matching/l_section.h"
#include "matching/pi_network.h"
#include "matching/tee_network.h"

namespace {

using matching::Match;
using matching_test::expect_element;
using matching_test::OPEN;

struct SeriesCase {
    const char* name;
    float Ri, Xi, Ro, Xo;
    Match match;
    double X;  // the series reactance, for series_only
    const char* fault = nullptr;
};

class SeriesMatchCases : public testing::TestWithParam<SeriesCase> {};

void expect_series(const matching::SeriesMatch& m, const SeriesCase& c) {
    EXPECT_EQ(m.match, c.match);
    if (c.match == Match::series_only) {
        EXPECT_NEAR(m.X, c.X, 1e-6 * std::abs(c.X));
    }
}

TEST_P(SeriesMatchCases, EverySolverAnswersTheSame) {
    const SeriesCase& c = GetParam();
    const bool special = c.match != Match::network;
    {
        SCOPED_TRACE("L-section");
        const matching::LSection r = matching::l_section(c.Ri, c.Xi, c.Ro, c.Xo);
        expect_series(r.series, c);
        if (special) {
            EXPECT_TRUE(r.at_input.solutions.empty() && r.at_output.solutions.empty());
        }
        matching_test::expect_stop(r.stop, c.fault);
    }
    {
        SCOPED_TRACE("pi");
        const matching::PiNetwork r = matching::pi_network(c.Ri, c.Xi, c.Ro, c.Xo);
        expect_series(r.series, c);
        if (special) {
            ASSERT_EQ(r.solutions.size(), c.match == Match::series_only ? 1u : 0u);
            for (const matching::PiSolution& s : r.solutions) {
                expect_element(s.Xa, OPEN, "Xa");
                expect_element(s.Xb, c.X, "Xb");
                expect_element(s.Xc, OPEN, "Xc");
            }
        }
        matching_test::expect_stop(r.stop, c.fault);
    }
    {
        SCOPED_TRACE("tee");
        const matching::TeeNetwork r = matching::tee_network(c.Ri, c.Xi, c.Ro, c.Xo);
        expect_series(r.series, c);
        if (special) {
            ASSERT_EQ(r.solutions.size(), c.match == Match::series_only ? 1u : 0u);
            for (const matching::TeeSolution& s : r.solutions) {
                expect_element(s.XA, c.X, "XA");
                expect_element(s.XB, OPEN, "XB");
                expect_element(s.XC, 0, "XC");
            }
        }
        matching_test::expect_stop(r.stop, c.fault);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SeriesMatch, SeriesMatchCases,
    testing::Values(
        // Nothing to match: 50 ohms on both sides, or reactances that cancel.
        SeriesCase{"matched", 50, 0, 50, 0, Match::none, 0},
        SeriesCase{"cancelled", 50, 10, 50, -10, Match::none, 0},
        // 50 to 50 + j10: the series element -j10 alone (a capacitor).
        SeriesCase{"load_reactance", 50, 0, 50, 10, Match::series_only, -10},
        SeriesCase{"source_reactance", 50, 25, 50, 0, Match::series_only, -25},
        SeriesCase{"both", 50, -20, 50, 5, Match::series_only, 15},
        SeriesCase{"negative", -50, 10, -50, 5, Match::series_only, -15},
        // Different resistances, however close: the networks of their own.
        SeriesCase{"close", 50, 0, 50.0001f, 10, Match::network, 0},
        // No resistance at all: the solvers' own formulas report it.
        SeriesCase{"shorts", 0, 10, 0, 0, Match::network, 0, "Division by zero"},
        // A series reactance beyond single precision stops before anything.
        SeriesCase{"overflow", 50, 3e38f, 50, 3e38f, Match::network, 0, "Overflow"}),
    [](const testing::TestParamInfo<SeriesCase>& p) { return std::string(p.param.name); });

}  // namespace
