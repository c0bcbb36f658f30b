#pragma once
// What the design aims for at the design frequency F, and the one rule that
// ranks candidates by it: stabilisers, sets of standard values, pairs of
// matching solutions.
//   noise   the lowest noise figure; candidates within NOISE_TIE_DB of the
//           lowest count as equal, and among them the highest GT wins
//   gain    the highest transducer gain
//   max-nf  the highest GT among the candidates whose NF is at most the
//           limit; when none is, the lowest NF as the noise rule has it
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace design {

enum class Goal { noise, gain, max_nf };

struct GoalChoice {
    Goal goal = Goal::noise;
    double max_nf_db = 0;  // for max_nf
};

// Noise figures closer than this are the same noise figure to the rule.
inline constexpr double NOISE_TIE_DB = 0.01;

// A source on the noise circle of the limit has the limit's noise figure
// only to rounding (a few units in the last place either side): a figure
// this close above the limit meets it, or half of the candidates built on
// the limit would be lost to the last bit of their arithmetic.
inline constexpr double LIMIT_ROUNDING_DB = 1e-9;
bool meets_limit(const GoalChoice& goal, double nf_db);

// A candidate's figures at F.
struct Score {
    std::optional<double> nf_db;  // none without noise data at F
    double gt_db = 0;             // NaN where there is no finite gain
};

// The best candidate under the rule among those `acceptable` takes (asked
// lazily, best first, each at most once); none when none is acceptable.
std::optional<std::size_t> choose(const GoalChoice& goal, const std::vector<Score>& scores,
                                  const std::function<bool(std::size_t)>& acceptable);

// True when a scores at least as well as b under the rule, within the
// given tolerances on NF and GT (for comparing finished designs).
bool as_good(const GoalChoice& goal, const Score& a, const Score& b, double nf_tolerance_db, double gt_tolerance_db);

}  // namespace design
