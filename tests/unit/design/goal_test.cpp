// The one rule that ranks candidates by the goal at F.
#include "design/goal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using design::Goal;
using design::Score;

struct GoalCase {
    const char* name;
    design::GoalChoice goal;
    std::vector<Score> scores;
    std::set<std::size_t> refused;  // not acceptable (unstable)
    std::optional<std::size_t> chosen;
};

TEST(GoalRule, Choices) {
    const double nan = std::nan("");
    const GoalCase cases[] = {
        {"gain: highest GT", {Goal::gain, 0}, {{1.0, 15}, {2.0, 18}, {0.9, 17}}, {}, 1},
        {"gain: the best refused", {Goal::gain, 0}, {{1.0, 15}, {2.0, 18}, {0.9, 17}}, {1}, 2},
        {"gain: no finite gain", {Goal::gain, 0}, {{1.0, nan}}, {}, std::nullopt},
        {"noise: lowest NF", {Goal::noise, 0}, {{1.0, 15}, {0.95, 12}, {1.2, 20}}, {}, 1},
        {"noise: a tie goes to the gain", {Goal::noise, 0}, {{0.955, 15}, {0.95, 12}, {1.2, 20}}, {}, 0},
        {"noise: outside the tie", {Goal::noise, 0}, {{0.9601, 15}, {0.95, 12}}, {}, 1},
        {"noise: tied to the lowest acceptable", {Goal::noise, 0}, {{0.90, 20}, {0.95, 12}, {0.955, 14}}, {0}, 2},
        {"noise: no noise figure", {Goal::noise, 0}, {{std::nullopt, 20}}, {}, std::nullopt},
        {"max-nf: highest GT within", {Goal::max_nf, 1.2}, {{1.1, 17}, {1.25, 19}, {1.19, 18}}, {}, 2},
        {"max-nf: none within", {Goal::max_nf, 1.0}, {{1.1, 17}, {1.25, 19}, {1.05, 14}}, {}, 2},
        // A source on the limit's noise circle has the limit's figure to the last bit or two.
        {"max-nf: on the limit to rounding", {Goal::max_nf, 1.0}, {{1.0000000000000002, 18}, {0.99, 16}}, {}, 0},
        {"max-nf: above the limit", {Goal::max_nf, 1.0}, {{1.000001, 18}, {0.99, 16}}, {}, 1},
        {"max-nf: none within, the noise rule's tie", {Goal::max_nf, 1.0}, {{1.1, 17}, {1.105, 19}, {1.3, 20}}, {}, 1},
        {"nothing acceptable", {Goal::gain, 0}, {{1.0, 15}}, {0}, std::nullopt},
    };
    for (const GoalCase& c : cases) {
        int asked = 0;
        const auto chosen = design::choose(c.goal, c.scores, [&](std::size_t i) {
            ++asked;
            return !c.refused.count(i);
        });
        EXPECT_EQ(chosen, c.chosen) << c.name;
        EXPECT_LE(asked, static_cast<int>(c.scores.size())) << c.name;  // each asked once at most
    }
}

TEST(GoalRule, AsGood) {
    const design::GoalChoice noise{Goal::noise, 0}, gain{Goal::gain, 0};
    EXPECT_TRUE(design::as_good(noise, {1.01, 17.9}, {1.0, 18}, 0.02, 0.2));
    EXPECT_FALSE(design::as_good(noise, {1.03, 18}, {1.0, 18}, 0.02, 0.2));
    EXPECT_FALSE(design::as_good(noise, {1.0, 17.7}, {1.0, 18}, 0.02, 0.2));
    EXPECT_TRUE(design::as_good(gain, {3.0, 17.85}, {1.0, 18}, 0.02, 0.2));
}

}  // namespace
