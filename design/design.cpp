#include "design/design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/standard_values.h"
#include "design/table_parts.h"
#include "numeric/shortest_text.h"
#include "twoport/decibel.h"
#include "twoport/max_gain.h"
#include "twoport/reflection.h"
#include "twoport/stability.h"

namespace design {
namespace {

DesignOutcome failure(std::string error, bool usage = false) { return {std::nullopt, std::move(error), usage}; }

// " at the input", ...: where a restricted stabiliser was looked for.
std::string place_text(StabiliserPlace place) {
    switch (place) {
    case StabiliserPlace::input: return " at the input";
    case StabiliserPlace::output: return " at the output";
    case StabiliserPlace::both: return " at both ports";
    default: return "";
    }
}

std::string db_text(double db) { return numeric::shortest_text(std::round(db * 1000) / 1000); }

// What the goal needs of the file, and a limit it can meet.
std::optional<DesignOutcome> goal_refusal(const BandInput& band, const DeviceAtF& d, const GoalChoice& goal) {
    if (goal.goal == Goal::gain) return std::nullopt;
    const char* option = goal.goal == Goal::noise ? "--for noise" : "--max-nf";
    if (!band.has_noise_rows) return failure(std::string("no noise data in the file: ") + option + " needs it");
    if (!d.noise) return failure(std::string("the noise data do not cover F: ") + option + " needs them there");
    const double nfmin = twoport::power_db(d.noise->fmin);
    if (goal.goal == Goal::max_nf && goal.max_nf_db < nfmin)
        return failure("'--max-nf' " + db_text(goal.max_nf_db) + " dB is below NFmin at F, " + db_text(nfmin) + " dB",
                       true);
    return std::nullopt;
}

// The networks around the stabilised transistor, and with the bias their
// DC blocks (the feeds are the band's, bias.h).
Schematic exact_amplifier(const Design& d, const NetworkSolution& in, const NetworkSolution& out,
                          const PartsChoice& parts) {
    Schematic s{in.elements};
    for (const Element& e : d.stabiliser.elements) s.elements.push_back(e);
    for (const Element& e : out.elements) s.elements.push_back(e);
    return d.options.bias == BiasChoice::feed ? with_dc_blocks(s, parts) : s;
}

PartsChoice parts_choice(const DesignOptions& o, double omega) {
    return {o.series, o.q_inductor, o.q_capacitor, omega, o.table.get(), o.series_given, o.measured.get()};
}

SolutionPair finish_pair(const Design& d, std::size_t i, std::size_t o, const std::vector<DevicePoint>& band,
                         const std::vector<DevicePoint>& checks) {
    SolutionPair pair{i, o, std::nullopt, {}, std::nullopt, ""};
    const PartsChoice parts = parts_choice(d.options, band[d.f_index].omega);
    const NeighbourRequest request{d.options.goal, parts, d.options.margin,
                                   d.options.stabilise != StabiliserPlace::none, d.f_index};
    const Schematic exact = exact_amplifier(d, d.inputs.solutions[i], d.outputs.solutions[o], parts);
    const std::optional<Schematic> nearest =
        parts.table ? nearest_table_values(exact, parts, &pair.no_parts) : nearest_values(exact, parts);
    if (!nearest) return pair;
    pair.schematic = best_neighbours(*nearest, request, band, checks);
    if (!pair.schematic) return pair;
    pair.score = amplifier_score(*pair.schematic, band[d.f_index]);
    pair.gain_1db = summarise(respond(*pair.schematic, band), d.f_index).gain_1db;
    return pair;
}

// Every pair failed for want of a part of the table.
bool no_part_fits(const Design& d) {
    for (const SolutionPair& p : d.pairs)
        if (p.no_parts.empty()) return false;
    return !d.pairs.empty();
}

double width(const std::optional<Span>& s) { return s ? s->to_hz - s->from_hz : 0; }

// The best pair under the goal, then among those as good as it the widest
// 1 dB gain bandwidth (the better-ranked on a tie). A limit's gain is what
// --max-nf promises: no gain is traded for bandwidth there, so that a
// looser limit does not give away what a tighter one kept.
std::optional<std::size_t> choose_pair(const Design& d) {
    std::vector<Score> scores;
    for (const SolutionPair& p : d.pairs) scores.push_back(p.schematic ? p.score : Score{std::nullopt, std::nan("")});
    const auto best = choose(d.options.goal, scores, [&](std::size_t i) { return d.pairs[i].schematic.has_value(); });
    if (!best) return std::nullopt;
    std::size_t chosen = *best;
    const double gt_tolerance = d.options.goal.goal == Goal::max_nf ? 0 : PAIR_GT_TOLERANCE_DB;
    for (std::size_t i = 0; i < d.pairs.size(); ++i)
        if (d.pairs[i].schematic &&
            as_good(d.options.goal, scores[i], scores[*best], PAIR_NF_TOLERANCE_DB, gt_tolerance) &&
            width(d.pairs[i].gain_1db) > width(d.pairs[chosen].gain_1db))
            chosen = i;
    return chosen;
}

std::optional<DesignOutcome> stabilise(Design& d, const std::vector<DevicePoint>& band) {
    const PartsChoice parts = parts_choice(d.options, band[d.f_index].omega);
    if (d.options.stabilise == StabiliserPlace::none) {
        std::tie(d.stabiliser.lowest_before, d.stabiliser.lowest_before_hz) = lowest_across(Schematic{}, band);
        d.stabiliser.needed = !stable_across(Schematic{}, band, d.options.margin);
        d.stabiliser.lowest_after = d.stabiliser.lowest_before;
        d.stabiliser.lowest_after_hz = d.stabiliser.lowest_before_hz;
        return std::nullopt;
    }
    const std::size_t runners_up = d.options.goal.goal == Goal::max_nf ? MAX_NF_RUNNERS_UP : 0;
    d.stabiliser =
        choose_stabiliser({d.options.goal, parts, d.options.margin, d.f_index, d.options.stabilise, runners_up}, band);
    if (!d.stabiliser.found)
        return failure("no stabilising network" + place_text(d.options.stabilise) +
                       " keeps the margin at every frequency of the band");
    return std::nullopt;
}

std::optional<DesignOutcome> terminate(Design& d, const std::vector<DevicePoint>& band) {
    const twoport::NoisyTwoPort chain = cascade_at(Schematic{d.stabiliser.elements}, band[d.f_index]);
    std::optional<twoport::NoiseParams> noise;
    if (band[d.f_index].has_noise) noise = twoport::noise_params(chain);
    std::string why;
    const auto t = terminations_for(d.options.goal, twoport::s_params(chain), noise, &why);
    if (!t) return failure("no terminations at F: " + why);
    d.terminations = *t;
    d.zs = twoport::gamma_to_z(t->gamma_s);
    d.zl = twoport::gamma_to_z(t->gamma_l);
    return std::nullopt;
}

std::optional<DesignOutcome> synthesise(Design& d, const std::vector<DevicePoint>& band) {
    const double omega = band[d.f_index].omega;
    // A shorted stub would be the bias feed's short to ground.
    NetworkChoice choice = d.options.network;
    choice.open_stubs_only = d.options.bias != BiasChoice::none;
    d.inputs = input_networks(choice, d.zs, omega);
    d.outputs = output_networks(choice, d.zl, omega);
    if (d.inputs.error.empty() && d.outputs.error.empty()) return std::nullopt;
    if (d.options.network.q && (d.inputs.solutions.empty() || d.outputs.solutions.empty())) {
        const double q = *d.options.network.q;
        const double lowest = std::max(minimum_q(d.options.network.network, 50, std::conj(d.zs)),
                                       minimum_q(d.options.network.network, std::conj(d.zl), 50));
        if (!(q > lowest))
            return failure("'--q' " + numeric::shortest_text(q) + " is not above the lowest Q of both networks, " +
                               db_text(lowest),
                           true);
        // Above the lowest Q the solvers fail only where the network's virtual
        // resistance, R / (Q^2 + 1) or R (Q^2 + 1), leaves their single precision.
        return failure("'--q' " + numeric::shortest_text(q) +
                           " is too high: the matching solvers work out no network with that Q",
                       true);
    }
    return failure("no matching network: " + (d.inputs.error.empty() ? d.outputs.error : d.inputs.error));
}

// The failure of a design for want of a part of the table.
constexpr std::string_view NO_PART_FITS = "no network of the ";

// The stabilised transistor's terminations, its networks, and the best
// pair of them put to standard values.
std::optional<DesignOutcome> finish(Design& d, const std::vector<DevicePoint>& band,
                                    const std::vector<DevicePoint>& checks) {
    if (auto f = terminate(d, band)) return f;
    if (auto f = synthesise(d, band)) return f;
    d.pairs.clear();
    for (std::size_t i = 0; i < d.inputs.solutions.size(); ++i)
        for (std::size_t o = 0; o < d.outputs.solutions.size(); ++o)
            d.pairs.push_back(finish_pair(d, i, o, band, checks));
    const auto chosen = choose_pair(d);
    if (!chosen && no_part_fits(d))
        return failure(std::string(NO_PART_FITS) + d.options.parts_name + " parts fits at F: " + d.pairs.front().no_parts);
    if (!chosen) return failure("no set of standard values keeps the amplifier stable at every frequency of the band");
    d.chosen = *chosen;
    return std::nullopt;
}

// Stabilisers close at F with exact values can differ by more once the
// parts are standard: with --max-nf the next best are finished too, and
// the finished amplifier best under the goal is kept, so that a looser
// limit does not lose to a near tie what a tighter one found.
void weigh_runners_up(Design& d, const std::vector<DevicePoint>& band, const std::vector<DevicePoint>& checks) {
    const auto runners_up = d.stabiliser.runners_up;  // d itself may be replaced
    for (const auto& [elements, place] : runners_up) {
        Design other = d;
        other.stabiliser.elements = elements;
        other.stabiliser.place = place;
        other.stabiliser.runner_up_kept = true;
        if (finish(other, band, checks)) continue;
        const std::vector<Score> scores{d.pairs[d.chosen].score, other.pairs[other.chosen].score};
        if (choose(d.options.goal, scores, [](std::size_t) { return true; }) == std::size_t{1}) d = std::move(other);
    }
    std::tie(d.stabiliser.lowest_after, d.stabiliser.lowest_after_hz) =
        lowest_across(Schematic{d.stabiliser.elements}, band);
}

DesignOutcome design_with(const BandInput& input, const DesignOptions& options);

}  // namespace

DeviceAtF device_at_f(const BandInput& band, std::size_t f_index) {
    DeviceAtF d;
    d.s = band.s[f_index];
    d.k = twoport::rollett_k(d.s);
    d.mu = twoport::mu(d.s);
    d.mu_prime = twoport::mu_prime(d.s);
    d.stable = d.mu > 1;
    d.max_gain_db = twoport::power_db(d.stable ? twoport::mag(d.s) : twoport::msg(d.s));
    d.noise = band.noise[f_index];
    return d;
}

bool misses_limit(const Design& d) {
    // A figure the report shows as the limit (to its 0.001 dB) is on it:
    // parts written to six digits move a design built on the limit by less.
    constexpr double SHOWN_DB = 0.0005;
    const std::optional<double>& nf = d.response[d.f_index].nf_db;
    return d.options.goal.goal == Goal::max_nf && nf && *nf > d.options.goal.max_nf_db + SHOWN_DB;
}

DesignOutcome design_around(const BandInput& input, const DesignOptions& options) {
    DesignOutcome outcome = design_with(input, options);
    if (!options.table || options.network_given) return outcome;
    for (const Network other : {Network::pi, Network::tee}) {
        if (outcome.design || !outcome.error.starts_with(NO_PART_FITS)) return outcome;
        DesignOptions next = options;
        next.network.network = other;
        next.network.q.reset();
        DesignOutcome tried = design_with(input, next);
        if (tried.design || !tried.error.starts_with(NO_PART_FITS)) return tried;
    }
    outcome.error += " (L-sections, pi and tee networks tried)";
    return outcome;
}

namespace {

DesignOutcome design_with(const BandInput& input, const DesignOptions& options) {
    Design d;
    d.options = options;
    if (input.f_index >= input.freq_hz.size()) return failure("F is not a frequency of the band");
    d.f_index = input.f_index;
    // Parts of no reactance match nothing: their values would be infinite.
    if (!(input.freq_hz[d.f_index] > 0)) return failure("'--at' 0 Hz: no network of inductors and capacitors matches at 0 Hz", true);
    d.device = device_at_f(input, d.f_index);
    if (auto refusal = goal_refusal(input, d.device, options.goal)) return *refusal;
    std::vector<DevicePoint> band = prepare_band(input);
    const std::vector<DevicePoint> plain = band;
    // With the bias the design works around the transistor with its feeds,
    // as it does around one with its feedback: its stabiliser, terminations
    // and networks are those of the transistor as it is fed.
    if (options.bias == BiasChoice::feed) {
        d.feeds = feed_elements({options.series, options.q_inductor, options.q_capacitor, band[d.f_index].omega});
        band = fed_band(band, d.feeds);
    }
    if (auto f = stabilise(d, band)) return *f;
    const std::vector<DevicePoint> checks = worst_first(band);
    if (auto f = finish(d, band, checks)) return *f;
    if (!d.stabiliser.runners_up.empty()) weigh_runners_up(d, band, checks);
    d.schematic = with_feeds(*d.pairs[d.chosen].schematic, d.feeds);
    number_parts(d.schematic);
    d.response = respond(d.schematic, plain);
    d.summary = summarise(d.response, d.f_index);
    return {std::move(d), "", false};
}

}  // namespace

}  // namespace design
