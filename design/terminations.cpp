#include "design/terminations.h"

#include <array>
#include <cmath>
#include <numbers>

#include "twoport/conjugate_match.h"
#include "twoport/decibel.h"
#include "twoport/gains.h"
#include "twoport/noise_circles.h"
#include "twoport/reflection.h"
#include "numeric/constants.h"

namespace design {
namespace {

std::optional<Terminations> refuse(std::string* why, const char* text) {
    if (why) *why = text;
    return std::nullopt;
}

// The load that conjugately matches the output, when there is one.
std::optional<Terminations> with_matched_load(const twoport::Mat2& s, Complex gamma_s,
                                              const std::optional<twoport::NoiseParams>& noise) {
    const Complex out = twoport::gamma_out(s, gamma_s);
    // Written as negated comparisons so that a NaN magnitude is refused too. The load is the
    // conjugate of out, so it is passive only when |out| is below 1.
    if (!(std::abs(out) < 1) || !(std::abs(gamma_s) < 1)) return std::nullopt;
    Terminations t{gamma_s, std::conj(out), std::nullopt, 0};
    t.gt_db = twoport::power_db(twoport::gt(s, t.gamma_s, t.gamma_l));
    if (noise) t.nf_db = twoport::power_db(twoport::noise_factor(*noise, gamma_s));
    if (!std::isfinite(t.gt_db)) return std::nullopt;
    return t;
}

}  // namespace

std::optional<Complex> best_source_within(const twoport::Mat2& s, const twoport::NoiseParams& noise, double f) {
    const auto match = twoport::simultaneous_match(s);
    if (match && twoport::noise_factor(noise, match->gamma_s) <= f) return match->gamma_s;
    const twoport::Circle c = twoport::noise_circle(noise, f);
    if (!(c.radius >= 0)) return std::nullopt;
    // GA has one maximum (ΓMS), outside this disc: the best source lies on
    // its rim. The circles of constant GA are one pencil (GA is a ratio of
    // two circle equations in ΓS), and a circle meets each of them at most
    // twice: on the rim GA has one maximum and one minimum. So a coarse
    // scan finds the step around the maximum, and golden sections the
    // maximum itself. The search runs for every stabiliser candidate.
    constexpr int STEPS = 72;
    static const std::array<Complex, STEPS> rim = [] {
        std::array<Complex, STEPS> unit;
        for (std::size_t i = 0; i < unit.size(); ++i)
            unit[i] = std::polar(1.0, 2 * numeric::PI_DOUBLE * static_cast<double>(i) / STEPS);
        return unit;
    }();
    int best = 0;
    double best_gain = -1;
    for (int i = 0; i < STEPS; ++i) {
        const double g = twoport::ga(s, c.centre + c.radius * rim[static_cast<std::size_t>(i)]);
        if (g > best_gain) best_gain = g, best = i;
    }
    auto gain_at = [&](double angle) { return twoport::ga(s, c.centre + std::polar(c.radius, angle)); };
    const double step = 2 * numeric::PI_DOUBLE / STEPS;
    double lo = (best - 1) * step, hi = (best + 1) * step;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    double ga_a = gain_at(a), ga_b = gain_at(b);
    for (int i = 0; i < 60; ++i) {
        if (ga_a > ga_b) hi = b, b = a, ga_b = ga_a, a = hi - ratio * (hi - lo), ga_a = gain_at(a);
        else lo = a, a = b, ga_a = ga_b, b = lo + ratio * (hi - lo), ga_b = gain_at(b);
    }
    return c.centre + std::polar(c.radius, (lo + hi) / 2);
}

std::optional<Terminations> terminations_for(const GoalChoice& goal, const twoport::Mat2& s,
                                             const std::optional<twoport::NoiseParams>& noise, std::string* why) {
    if (goal.goal == Goal::gain) {
        const auto match = twoport::simultaneous_match(s);
        if (!match) return refuse(why, "no simultaneous conjugate match: not unconditionally stable at F");
        Terminations t{match->gamma_s, match->gamma_l, std::nullopt, 0};
        t.gt_db = twoport::power_db(twoport::gt(s, t.gamma_s, t.gamma_l));
        if (noise) t.nf_db = twoport::power_db(twoport::noise_factor(*noise, t.gamma_s));
        return t;
    }
    if (!noise) return refuse(why, "no noise data at F");
    Complex gamma_s = noise->gamma_opt;
    // A limit below this two-port's NFmin leaves the lowest noise, Γopt:
    // the rule then keeps the candidate of lowest noise figure.
    if (goal.goal == Goal::max_nf)
        if (const auto source = best_source_within(s, *noise, twoport::power_ratio(goal.max_nf_db))) gamma_s = *source;
    auto t = with_matched_load(s, gamma_s, noise);
    if (!t) return refuse(why, "no conjugate match of the output: not stable with that source at F");
    return t;
}

}  // namespace design
