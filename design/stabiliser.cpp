#include "design/stabiliser.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

Part standard_part(Kind kind, const StandardValue& v, const PartsSpec& parts) {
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

using Maker = std::function<Schematic(std::size_t)>;

std::optional<std::size_t> search(const StabiliserRequest& r, const std::vector<DevicePoint>& band,
                                  const std::vector<DevicePoint>& checks, std::size_t count, const Maker& make) {
    std::vector<Score> scores;
    scores.reserve(count);
    for (std::size_t i = 0; i < count; ++i) scores.push_back(score_at(r.goal, make(i), band[r.at]));
    return choose(r.goal, scores, [&](std::size_t i) { return stable_across(make(i), checks, r.margin); });
}

Schematic of(std::vector<Element> elements) { return Schematic{std::move(elements)}; }

}  // namespace

std::vector<Element> stabiliser_candidates(Stage stage, const PartsSpec& parts, bool coarse) {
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
    return out;
}

Score score_at(const GoalSpec& goal, const Schematic& schematic, const DevicePoint& at) {
    const twoport::NoisyTwoPort chain = cascade_at(schematic, at);
    std::optional<twoport::NoiseParams> noise;
    if (at.has_noise) noise = twoport::noise_params(chain);
    const auto t = terminations_for(goal, twoport::s_params(chain), noise);
    if (!t) return {std::nullopt, std::nan("")};
    return {t->nf_db, t->gt_db};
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
    // One index space: the single candidates of both ports, then every
    // coarse one at the input with every coarse one at the output.
    std::vector<Element> singles = stabiliser_candidates(Stage::input_stabiliser, r.parts, false);
    for (Element& e : stabiliser_candidates(Stage::output_stabiliser, r.parts, false)) singles.push_back(std::move(e));
    const auto ins = stabiliser_candidates(Stage::input_stabiliser, r.parts, true);
    const auto outs = stabiliser_candidates(Stage::output_stabiliser, r.parts, true);
    auto make = [&](std::size_t i) {
        if (i < singles.size()) return of({singles[i]});
        i -= singles.size();
        return of({ins[i / outs.size()], outs[i % outs.size()]});
    };
    c.candidates_tried = singles.size() + ins.size() * outs.size();
    const auto pick = search(r, band, checks, c.candidates_tried, make);
    if (pick) c.elements = make(*pick).elements;
    c.found = pick.has_value();
    if (c.found) std::tie(c.lowest_after, c.lowest_after_hz) = lowest_across(of(c.elements), band);
    return c;
}

std::string describe_stabiliser(const Element& e) {
    std::string what = e.connection == Connection::series ? "SERIES R" : "SHUNT R";
    if (e.count == 2) what += std::string(e.branch == Branch::in_series ? " + " : " || ") + (e.parts[1].kind == Kind::L ? "L" : "C");
    return what + (e.stage == Stage::input_stabiliser ? " AT INPUT" : " AT OUTPUT");
}

}  // namespace design
