#include "design/stabiliser.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "design/table_parts.h"
#include "design/terminations.h"

namespace design {
namespace {

// Every value of the series from lo to hi, thinned to at most per_decade a
// decade (every k-th of the table, so the values stay the series' own).
std::vector<StandardValue> values(Series series, double lo, double hi, int per_decade) {
    const int n = static_cast<int>(series_table(series).size());
    const int step = std::max(1, n / per_decade);
    std::vector<StandardValue> out;
    for (const StandardValue& v : standard_values_between(series, lo, hi))
        if (v.index % step == 0) out.push_back(v);
    return out;
}

Part standard_part(Kind kind, const StandardValue& v, const PartsChoice& parts) {
    Part p = make_part(kind, v.value(), parts.omega, kind == Kind::L ? parts.q_inductor : parts.q_capacitor);
    p.standard = v;
    return p;
}

Element element_of(Stage stage, Connection connection, Branch branch, Part first, std::optional<Part> second = {}) {
    Element e;
    e.stage = stage;
    e.connection = connection;
    e.branch = branch;
    e.parts[0] = std::move(first);
    if (second) e.parts[1] = std::move(*second), e.count = 2;
    return e;
}

// A candidate: an element at the input, at the output, or one at each.
struct Candidate {
    const Element* in = nullptr;
    const Element* out = nullptr;
};

twoport::NoisyTwoPort stabilised(const Candidate& c, const DevicePoint& p) {
    twoport::NoisyTwoPort chain = p.device;
    if (c.in) chain = twoport::cascade(element_twoport(*c.in, p.omega), chain);
    if (c.out) chain = twoport::cascade(chain, element_twoport(*c.out, p.omega));
    return chain;
}

Score score_of(const GoalChoice& goal, const twoport::NoisyTwoPort& chain, bool has_noise) {
    std::optional<twoport::NoiseParams> noise;
    if (has_noise) noise = twoport::noise_params(chain);
    const auto t = terminations_for(goal, twoport::s_params(chain), noise);
    if (!t) return {std::nullopt, std::nan("")};
    return {t->nf_db, t->gt_db};
}

bool keeps_margin(const Candidate& c, const std::vector<DevicePoint>& checks, double margin) {
    for (const DevicePoint& p : checks)
        if (!meets_margin(lowest_mu(twoport::s_params(stabilised(c, p))), margin)) return false;
    return true;
}

std::vector<Element> of(const Candidate& c) {
    std::vector<Element> elements;
    if (c.in) elements.push_back(*c.in);
    if (c.out) elements.push_back(*c.out);
    return elements;
}

// One index space: the single candidates of both ports, then every coarse
// one at the input with every coarse one at the output. Each element's
// two-port at F is worked out once.
struct Candidates {
    std::vector<Element> singles, ins, outs;
    std::size_t size() const { return singles.size() + ins.size() * outs.size(); }
    Candidate operator[](std::size_t i) const {
        if (i < singles.size()) {
            const Element* e = &singles[i];
            return e->stage == Stage::input_stabiliser ? Candidate{e, nullptr} : Candidate{nullptr, e};
        }
        i -= singles.size();
        return {&ins[i / outs.size()], &outs[i % outs.size()]};
    }
};

// Each element's two-port at one frequency.
std::vector<twoport::NoisyTwoPort> twoports_at(const std::vector<Element>& elements, double omega) {
    std::vector<twoport::NoisyTwoPort> out;
    out.reserve(elements.size());
    for (const Element& e : elements) out.push_back(element_twoport(e, omega));
    return out;
}

// The figures at F of every candidate that keeps the margin where the
// transistor is least stable (the others cannot keep it everywhere: they
// get no finite gain, and the rule passes them by).
std::vector<Score> scores_at_f(const Candidates& all, const StabiliserRequest& r, const DevicePoint& at,
                               const DevicePoint& worst) {
    const auto singles = twoports_at(all.singles, at.omega), ins = twoports_at(all.ins, at.omega),
               outs = twoports_at(all.outs, at.omega);
    const auto singles_w = twoports_at(all.singles, worst.omega), ins_w = twoports_at(all.ins, worst.omega),
               outs_w = twoports_at(all.outs, worst.omega);
    // The margin where the transistor is least stable needs the chain
    // matrices alone; the figures at F the noise too.
    auto score = [&](const twoport::NoisyTwoPort& left, const twoport::Mat2& left_w, const twoport::NoisyTwoPort* out,
                     const twoport::NoisyTwoPort* out_w) {
        const twoport::Mat2 chain_w = out_w ? left_w * out_w->abcd : left_w;
        if (!meets_margin(lowest_mu(twoport::abcd_to_s(chain_w)), r.margin)) return Score{std::nullopt, std::nan("")};
        return score_of(r.goal, out ? twoport::cascade(left, *out) : left, at.has_noise);
    };
    std::vector<Score> scores;
    scores.reserve(all.size());
    for (std::size_t i = 0; i < all.singles.size(); ++i) {
        if (all.singles[i].stage == Stage::input_stabiliser)
            scores.push_back(score(twoport::cascade(singles[i], at.device), singles_w[i].abcd * worst.device.abcd, nullptr,
                                   nullptr));
        else
            scores.push_back(score(at.device, worst.device.abcd, &singles[i], &singles_w[i]));
    }
    for (std::size_t a = 0; a < ins.size(); ++a) {
        const twoport::NoisyTwoPort left = twoport::cascade(ins[a], at.device);
        const twoport::Mat2 left_w = ins_w[a].abcd * worst.device.abcd;
        for (std::size_t b = 0; b < outs.size(); ++b) scores.push_back(score(left, left_w, &outs[b], &outs_w[b]));
    }
    return scores;
}

// Where each place's candidates lie in the one index space.
struct Range {
    std::size_t from = 0, to = 0;
};

Range range_of(const Candidates& all, std::size_t inputs, StabiliserPlace place) {
    switch (place) {
    case StabiliserPlace::input: return {0, inputs};
    case StabiliserPlace::output: return {inputs, all.singles.size()};
    default: return {all.singles.size(), all.size()};
    }
}

// The best of one place under the goal, among those that keep the margin.
std::optional<std::size_t> best_of(const GoalChoice& goal, const std::vector<Score>& scores, Range range,
                                   const std::function<bool(std::size_t)>& keeps) {
    const std::vector<Score> here(scores.begin() + static_cast<std::ptrdiff_t>(range.from),
                                  scores.begin() + static_cast<std::ptrdiff_t>(range.to));
    const auto pick = choose(goal, here, [&](std::size_t i) { return keeps(range.from + i); });
    if (!pick) return std::nullopt;
    return range.from + *pick;
}

// Each place's best; the one kept is the allowed place's, or with
// `automatic` the best of the three under the goal (each keeps the margin
// already).
std::optional<std::size_t> weigh_places(const StabiliserRequest& r, const Candidates& all, std::size_t inputs,
                                        const std::vector<Score>& scores,
                                        const std::function<bool(std::size_t)>& keeps, StabiliserChoice& c) {
    std::vector<std::size_t> bests;
    std::vector<Score> best_scores;
    std::vector<StabiliserPlace> best_places;
    std::optional<std::size_t> kept;
    for (StabiliserPlace place : STABILISER_PLACES) {
        const Range range = range_of(all, inputs, place);
        const auto pick = best_of(r.goal, scores, range, keeps);
        PlaceBest best{place, {}, {std::nullopt, std::nan("")}, range.to - range.from};
        if (pick) {
            best.elements = of(all[*pick]), best.score = scores[*pick];
            bests.push_back(*pick), best_scores.push_back(best.score), best_places.push_back(place);
        }
        if (place == r.place) kept = pick, c.candidates_tried = best.candidates;
        c.places.push_back(std::move(best));
    }
    c.place = r.place;
    if (r.place != StabiliserPlace::automatic) return kept;
    c.candidates_tried = all.size();
    const auto best = choose(r.goal, best_scores, [](std::size_t) { return true; });
    if (!best) return std::nullopt;
    c.place = best_places[*best];
    return bests[*best];
}

// The next best after `kept` under the goal at the places allowed, each
// with its place.
std::vector<std::pair<std::vector<Element>, StabiliserPlace>> runners_up(
    const StabiliserRequest& r, const Candidates& all, std::size_t inputs, const std::vector<Score>& scores,
    const std::function<bool(std::size_t)>& keeps, std::size_t kept) {
    const Range allowed = r.place == StabiliserPlace::automatic ? Range{0, all.size()} : range_of(all, inputs, r.place);
    std::vector<std::size_t> taken{kept};
    std::vector<std::pair<std::vector<Element>, StabiliserPlace>> out;
    while (out.size() < r.runners_up) {
        const auto next = best_of(r.goal, scores, allowed, [&](std::size_t i) {
            return std::find(taken.begin(), taken.end(), i) == taken.end() && keeps(i);
        });
        if (!next) break;
        taken.push_back(*next);
        const StabiliserPlace place = *next < inputs               ? StabiliserPlace::input
                                      : *next < all.singles.size() ? StabiliserPlace::output
                                                                   : StabiliserPlace::both;
        out.emplace_back(of(all[*next]), place);
    }
    return out;
}

}  // namespace

std::vector<Element> stabiliser_candidates(Stage stage, const PartsChoice& parts, bool coarse) {
    const Series series = parts.series == Series::exact ? Series::E96 : parts.series;
    const int single = coarse ? 6 : 1000, pair = coarse ? 3 : 24;
    const double w = parts.omega;
    std::vector<Element> out;
    for (const auto& r : values(series, 1, 1e3, single))
        out.push_back(element_of(stage, Connection::series, Branch::one, standard_part(Kind::R, r, parts)));
    for (const auto& r : values(series, 10, 1e4, single))
        out.push_back(element_of(stage, Connection::shunt, Branch::one, standard_part(Kind::R, r, parts)));
    // A two-part branch: R with C or L, joined in series (shunt branches)
    // or in parallel (series branches).
    auto branches = [&](Connection connection, double r_lo, Kind kind, double x_hi) {
        const double lo = kind == Kind::C ? 1 / (w * x_hi) : 1 / w, hi = kind == Kind::C ? 1 / w : x_hi / w;
        const auto reactive = values(series, lo, hi, pair);
        const Branch branch = connection == Connection::shunt ? Branch::in_series : Branch::in_parallel;
        for (const auto& r : values(series, r_lo, 1e3, pair))
            for (const auto& x : reactive)
                out.push_back(element_of(stage, connection, branch, standard_part(Kind::R, r, parts),
                                         standard_part(kind, x, parts)));
    };
    branches(Connection::shunt, 10, Kind::C, 1e4);
    branches(Connection::shunt, 10, Kind::L, 1e4);
    branches(Connection::series, 1, Kind::L, 1e3);
    branches(Connection::series, 1, Kind::C, 1e3);
    if (parts.table) keep_bought(out, parts);
    return out;
}

std::pair<double, double> lowest_across(const Schematic& schematic, const std::vector<DevicePoint>& band) {
    double lowest = INFINITY, at = 0;
    for (const DevicePoint& p : band) {
        const double m = lowest_mu(twoport::s_params(cascade_at(schematic, p)));
        if (m < lowest || std::isnan(m)) lowest = m, at = p.freq_hz;
        if (std::isnan(m)) break;
    }
    return {lowest, at};
}

StabiliserChoice choose_stabiliser(const StabiliserRequest& r, const std::vector<DevicePoint>& band) {
    StabiliserChoice c;
    std::tie(c.lowest_before, c.lowest_before_hz) = lowest_across(Schematic{}, band);
    c.needed = !stable_across(Schematic{}, band, r.margin);
    if (!c.needed) {
        c.found = true;
        c.lowest_after = c.lowest_before, c.lowest_after_hz = c.lowest_before_hz;
        return c;
    }
    const std::vector<DevicePoint> checks = worst_first(band);
    Candidates all;
    all.singles = stabiliser_candidates(Stage::input_stabiliser, r.parts, false);
    const std::size_t inputs = all.singles.size();
    for (Element& e : stabiliser_candidates(Stage::output_stabiliser, r.parts, false)) all.singles.push_back(std::move(e));
    all.ins = stabiliser_candidates(Stage::input_stabiliser, r.parts, true);
    all.outs = stabiliser_candidates(Stage::output_stabiliser, r.parts, true);
    // Each candidate's margin is checked at most once, whichever place asks.
    std::vector<signed char> known(all.size(), -1);
    auto keeps = [&](std::size_t i) {
        if (known[i] < 0) known[i] = keeps_margin(all[i], checks, r.margin) ? 1 : 0;
        return known[i] == 1;
    };
    const std::vector<Score> scores = scores_at_f(all, r, band[r.f_index], checks.front());
    const auto pick = weigh_places(r, all, inputs, scores, keeps, c);
    if (pick) c.elements = of(all[*pick]);
    c.found = pick.has_value();
    if (c.found) c.runners_up = runners_up(r, all, inputs, scores, keeps, *pick);
    if (c.found) std::tie(c.lowest_after, c.lowest_after_hz) = lowest_across(Schematic{c.elements}, band);
    return c;
}

namespace {

constexpr std::pair<StabiliserPlace, const char*> PLACE_WORDS[] = {
    {StabiliserPlace::automatic, "auto"}, {StabiliserPlace::input, "input"}, {StabiliserPlace::output, "output"},
    {StabiliserPlace::both, "both"},      {StabiliserPlace::none, "none"},
};

}  // namespace

const char* stabiliser_place_word(StabiliserPlace place) {
    for (const auto& [p, word] : PLACE_WORDS)
        if (p == place) return word;
    return "";
}

std::optional<StabiliserPlace> stabiliser_place_named(const std::string& word) {
    for (const auto& [p, w] : PLACE_WORDS)
        if (word == w) return p;
    return std::nullopt;
}

std::string describe_stabiliser(const Element& e) {
    std::string what = e.connection == Connection::series ? "SERIES R" : "SHUNT R";
    if (e.count == 2) what += std::string(e.branch == Branch::in_series ? " + " : " || ") + (e.parts[1].kind == Kind::L ? "L" : "C");
    return what + (e.stage == Stage::input_stabiliser ? " AT INPUT" : " AT OUTPUT");
}

}  // namespace design
