#include "broadband/refine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace broadband {
namespace {

using Point = std::vector<double>;

Ladder with_logs(const Ladder& shape, const Point& x) {
    Ladder out = shape;
    for (std::size_t i = 0; i < out.size(); ++i) out[i].value = std::exp(x[i]);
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

Ladder refine(const Ladder& start, const std::vector<LoadSample>& grid) {
    if (start.empty()) return start;
    const auto f = [&](const Point& x) { return worst_reflection(with_logs(start, x), grid, {}); };
    Point x;
    for (const Part& p : start) x.push_back(std::log(p.value));
    for (double size : {0.3, 0.1, 0.03, 0.01, 0.003, 0.001}) {
        const Point next = minimise(f, x, size, 400 * static_cast<int>(x.size()));
        if (f(next) <= f(x)) x = next;
    }
    return with_logs(start, x);
}

Ladder snap(const Ladder& exact, const std::vector<LoadSample>& grid, const Losses& losses,
            const StandardSeries& series) {
    const std::size_t n = exact.size();
    std::vector<double> low(n), high(n);
    Ladder now = exact;
    for (std::size_t i = 0; i < n; ++i) {
        low[i] = series.at_or_below(exact[i].value);
        high[i] = series.at_or_above(exact[i].value);
        now[i].value = exact[i].value / low[i] < high[i] / exact[i].value ? low[i] : high[i];
    }
    double best = worst_reflection(now, grid, losses);
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < n; ++i) {
            Ladder trial = now;
            trial[i].value = now[i].value == low[i] ? high[i] : low[i];
            const double w = worst_reflection(trial, grid, losses);
            if (w < best) best = w, now = trial, changed = true;
        }
    }
    return now;
}

}  // namespace broadband
