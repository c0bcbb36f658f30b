#include "broadband/refine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace broadband {
namespace {

constexpr std::size_t COARSE = 3;
constexpr int STEPS = 60;

using Point = std::vector<double>;

// The ladder with the free parts' values from x (their logarithms).
Ladder with_logs(const Ladder& shape, const std::vector<std::size_t>& free, const Point& x) {
    Ladder out = shape;
    for (std::size_t i = 0; i < free.size(); ++i) out[free[i]].value = std::exp(x[i]);
    return out;
}

struct Simplex {
    std::vector<Point> points;
    std::vector<double> values;
};

Point towards(const Point& centre, const Point& from, double t) {
    Point p(centre.size());
    for (std::size_t j = 0; j < p.size(); ++j) p[j] = centre[j] + t * (from[j] - centre[j]);
    return p;
}

// One Nelder-Mead step (reflect, expand, contract, shrink) on the simplex,
// kept sorted best first.
template <class F>
void step(Simplex& s, const F& f) {
    const std::size_t n = s.points.size() - 1;
    Point centre(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) centre[j] += s.points[i][j] / static_cast<double>(n);
    Point& worst = s.points[n];
    const Point reflected = towards(centre, worst, -1);
    const double fr = f(reflected);
    if (fr < s.values[0]) {
        const Point expanded = towards(centre, worst, -2);
        const double fe = f(expanded);
        if (fe < fr) worst = expanded, s.values[n] = fe;
        else worst = reflected, s.values[n] = fr;
    } else if (fr < s.values[n - 1]) {
        worst = reflected, s.values[n] = fr;
    } else {
        const Point contracted = towards(centre, worst, 0.5);
        const double fc = f(contracted);
        if (fc < s.values[n]) {
            worst = contracted, s.values[n] = fc;
        } else {
            for (std::size_t i = 1; i <= n; ++i) {
                s.points[i] = towards(s.points[0], s.points[i], 0.5);
                s.values[i] = f(s.points[i]);
            }
        }
    }
    std::vector<std::size_t> order(n + 1);
    for (std::size_t i = 0; i <= n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return s.values[a] < s.values[b]; });
    Simplex sorted;
    for (std::size_t i : order) sorted.points.push_back(s.points[i]), sorted.values.push_back(s.values[i]);
    s = std::move(sorted);
}

template <class F>
Point minimise(const F& f, Point x, double size, int steps) {
    Simplex s{{x}, {f(x)}};
    for (std::size_t i = 0; i < x.size(); ++i) {
        Point p = x;
        p[i] += size;
        s.points.push_back(p);
        s.values.push_back(f(p));
    }
    for (int k = 0; k < steps && s.values.back() - s.values.front() > 1e-12; ++k) step(s, f);
    step(s, f);
    return s.points.front();
}

}  // namespace

double worst_reflection(const Ladder& ladder, const std::vector<LoadSample>& grid, const Losses& losses) {
    double worst = 0;
    for (const LoadSample& s : grid) {
        const double g = std::abs(reflection(input_impedance(ladder, s.z, s.omega, losses)));
        if (!std::isfinite(g)) return std::numeric_limits<double>::infinity();
        worst = std::max(worst, g);
    }
    return worst;
}

double worst_shortfall(const Ladder& ladder, const std::vector<LoadSample>& grid, const Losses& losses) {
    double worst = 0;
    for (const LoadSample& s : grid) {
        const double lost = 1 - transducer_gain(ladder, s.z, s.omega, losses);
        if (!std::isfinite(lost)) return std::numeric_limits<double>::infinity();
        worst = std::max(worst, lost);
    }
    return worst;
}

namespace {


// The free parts refined, the others held: the simplex restarted at each
// of the steps (ratios, as logarithms) around its best point.
Ladder refine_free(const Ladder& start, const std::vector<std::size_t>& free, const std::vector<LoadSample>& grid,
                   const Losses& losses, std::initializer_list<double> sizes, int steps_per_part) {
    if (free.empty()) return start;
    const auto f = [&](const Point& x) { return worst_reflection(with_logs(start, free, x), grid, losses); };
    Point x;
    for (std::size_t i : free) x.push_back(std::log(start[i].value));
    for (double size : sizes) {
        const Point next = minimise(f, x, size, steps_per_part * static_cast<int>(x.size()));
        if (f(next) <= f(x)) x = next;
    }
    return with_logs(start, free, x);
}

}  // namespace

Ladder refine(const Ladder& start, const std::vector<LoadSample>& grid) {
    std::vector<std::size_t> all(start.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    return refine_free(start, all, grid, {}, {0.3, 0.1, 0.03, 0.01, 0.003, 0.001}, 400);
}

namespace {

// A standard value one step below or above another.
double step_of(const StandardSeries& series, double v, int direction) {
    return direction < 0 ? series.at_or_below(v * (1 - 1e-9)) : direction > 0 ? series.at_or_above(v * (1 + 1e-9)) : v;
}

// Each part in signal order at the better of its two standard neighbours,
// the parts not yet taken refined again around each choice (on every
// COARSE-th frequency, briefly).
Ladder snap_in_turn(const Ladder& exact, const std::vector<LoadSample>& grid, const Losses& losses,
                    const StandardSeries& series) {
    std::vector<LoadSample> coarse;
    for (std::size_t k = 0; k < grid.size(); k += COARSE) coarse.push_back(grid[k]);
    Ladder now = exact;
    for (std::size_t i = 0; i < now.size(); ++i) {
        std::vector<std::size_t> rest;
        for (std::size_t j = i + 1; j < now.size(); ++j) rest.push_back(j);
        Ladder best;
        double best_worst = std::numeric_limits<double>::infinity();
        for (double v : {series.at_or_below(now[i].value), series.at_or_above(now[i].value)}) {
            Ladder trial = now;
            trial[i].value = v;
            trial = refine_free(trial, rest, coarse, losses, {0.05, 0.01}, STEPS);
            const double w = worst_reflection(trial, coarse, losses);
            if (w < best_worst) best_worst = w, best = trial;
        }
        now = best;
    }
    return now;
}

// Passes over every part and every pair of parts, each moved a standard
// step down or up (or held), keeping the best set, while the worst
// reflection falls.
Ladder joint_passes(Ladder now, const std::vector<LoadSample>& grid, const Losses& losses, const StandardSeries& series) {
    const std::size_t n = now.size();
    double best = worst_reflection(now, grid, losses);
    for (int pass = 0; pass < 40; ++pass) {
        Ladder chosen = now;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i; j < n; ++j)
                for (int di = -1; di <= 1; ++di)
                    for (int dj = -1; dj <= 1; ++dj) {
                        if ((i == j && dj != 0) || (di == 0 && dj == 0)) continue;
                        Ladder trial = now;
                        trial[i].value = step_of(series, now[i].value, di);
                        trial[j].value = step_of(series, trial[j].value, dj);
                        const double w = worst_reflection(trial, grid, losses);
                        if (w < best) best = w, chosen = trial;
                    }
        if (chosen == now) break;
        now = chosen;
    }
    return now;
}

}  // namespace

// Two starts, each part at its nearer neighbour and the parts taken in
// turn, each then through the joint passes; the better kept.
Ladder snap(const Ladder& exact, const std::vector<LoadSample>& grid, const Losses& losses,
            const StandardSeries& series) {
    Ladder nearest = exact;
    for (Part& p : nearest) {
        const double low = series.at_or_below(p.value), high = series.at_or_above(p.value);
        p.value = p.value / low < high / p.value ? low : high;
    }
    const Ladder a = joint_passes(nearest, grid, losses, series);
    const Ladder b = joint_passes(snap_in_turn(exact, grid, losses, series), grid, losses, series);
    return worst_reflection(a, grid, losses) <= worst_reflection(b, grid, losses) ? a : b;
}

}  // namespace broadband
