#include "design/goal.h"

#include <algorithm>
#include <cmath>

namespace design {
namespace {

using Indices = std::vector<std::size_t>;

bool has_nf(const Score& s) { return s.nf_db && std::isfinite(*s.nf_db); }

Indices where(const std::vector<Score>& scores, const std::function<bool(const Score&)>& keep) {
    Indices out;
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (keep(scores[i])) out.push_back(i);
    return out;
}

void by_gain(const std::vector<Score>& scores, Indices& order) {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return scores[a].gt_db > scores[b].gt_db; });
}

void by_noise(const std::vector<Score>& scores, Indices& order) {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return *scores[a].nf_db < *scores[b].nf_db; });
}

std::optional<std::size_t> first(const Indices& order, const std::function<bool(std::size_t)>& acceptable) {
    for (std::size_t i : order)
        if (acceptable(i)) return i;
    return std::nullopt;
}

// The lowest acceptable NF, then the highest GT within the tie of it.
std::optional<std::size_t> lowest_noise(const std::vector<Score>& scores,
                                        const std::function<bool(std::size_t)>& acceptable) {
    Indices order = where(scores, [](const Score& s) { return has_nf(s) && std::isfinite(s.gt_db); });
    by_noise(scores, order);
    const auto lowest = first(order, acceptable);
    if (!lowest) return std::nullopt;
    const double limit = *scores[*lowest].nf_db + NOISE_TIE_DB;
    Indices tied = where(scores, [&](const Score& s) {
        return has_nf(s) && std::isfinite(s.gt_db) && *s.nf_db <= limit;
    });
    by_gain(scores, tied);
    return first(tied, acceptable);  // the lowest itself is among them
}

}  // namespace

bool meets_limit(const GoalChoice& goal, double nf_db) { return nf_db <= goal.max_nf_db + LIMIT_ROUNDING_DB; }

std::optional<std::size_t> choose(const GoalChoice& goal, const std::vector<Score>& scores,
                                  const std::function<bool(std::size_t)>& acceptable) {
    // Each candidate is asked once: the second pass of the noise rule meets
    // the first's again.
    std::vector<signed char> known(scores.size(), -1);
    auto ask = [&](std::size_t i) {
        if (known[i] < 0) known[i] = acceptable(i) ? 1 : 0;
        return known[i] == 1;
    };
    if (goal.goal == Goal::noise) return lowest_noise(scores, ask);
    if (goal.goal == Goal::max_nf) {
        Indices within = where(scores, [&](const Score& s) {
            return has_nf(s) && meets_limit(goal, *s.nf_db) && std::isfinite(s.gt_db);
        });
        by_gain(scores, within);
        if (auto best = first(within, ask)) return best;
        return lowest_noise(scores, ask);
    }
    Indices order = where(scores, [](const Score& s) { return std::isfinite(s.gt_db); });
    by_gain(scores, order);
    return first(order, ask);
}

bool as_good(const GoalChoice& goal, const Score& a, const Score& b, double nf_tolerance_db, double gt_tolerance_db) {
    const bool gain_close = a.gt_db >= b.gt_db - gt_tolerance_db;
    if (goal.goal == Goal::gain || !has_nf(a) || !has_nf(b)) return gain_close;
    if (goal.goal == Goal::max_nf && meets_limit(goal, *b.nf_db)) return meets_limit(goal, *a.nf_db) && gain_close;
    return *a.nf_db <= *b.nf_db + nf_tolerance_db && gain_close;
}

}  // namespace design
