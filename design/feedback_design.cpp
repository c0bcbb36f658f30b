// The design with series feedback: with a given inductor, the design
// around the degenerated transistor; with an automatic choice, one design
// for each value tried (none among them), then the best for the goal of
// those whose return losses meet the targets at F, or, where none does,
// the one that misses them by least.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "design/design.h"
#include "design/table_parts.h"
#include "numeric/processors.h"
#include "numeric/shortest_text.h"
#include "numeric/constants.h"

namespace design {
namespace {

// The finished design around `band` with the inductor (none: without),
// the transistor at F as the file gives it and the targets' miss.
DesignOutcome with_inductor(const BandInput& band, const DesignOptions& options, const std::optional<Part>& inductor) {
    DesignOutcome o = design_around(inductor ? degenerated_band(band, *inductor) : band, options);
    if (!o.design) return o;
    Design& d = *o.design;
    if (inductor) {
        d.feedback.inductor = inductor;
        d.feedback.device = d.device;
        d.device = device_at_f(band, d.f_index);
    }
    d.feedback.miss = target_miss(options.feedback, d.response[d.f_index].s);
    return o;
}

Score score_of(const Design& d) { return d.pairs[d.chosen].score; }

PartsChoice parts_of(const DesignOptions& o, double omega) {
    return {o.series, o.q_inductor, o.q_capacitor, omega, o.table.get(), o.series_given, o.measured.get()};
}

// LE1 as a part of the table: the inductor as sold, with its model.
Part bought_degeneration(const parts::Part& sold, const PartsChoice& parts) {
    Part p = bought_part(sold, parts);
    p.ref = DEGENERATION_REF;
    return p;
}

// The inductors an automatic choice tries: with a table, its usable
// inductors up to the same highest value; else the series' values.
std::vector<Part> degeneration_tries(const DesignOptions& options, double omega) {
    std::vector<Part> tries;
    if (!options.table) {
        for (double henries : degeneration_values(options.series, omega))
            tries.push_back(degeneration_part(henries, omega, options.q_inductor));
        return tries;
    }
    const PartsChoice parts = parts_of(options, omega);
    const double highest = std::min(DEGENERATION_HIGHEST_H, DEGENERATION_HIGHEST_OHM / omega);
    for (const parts::Part& sold : options.table->parts)
        if (sold.kind == parts::Kind::L && sold.value <= highest && usable(sold, parts))
            tries.push_back(bought_degeneration(sold, parts));
    std::sort(tries.begin(), tries.end(), [](const Part& a, const Part& b) { return a.value < b.value; });
    return tries;
}

// A given value: with a table, its usable inductor nearest to it.
std::optional<Part> given_degeneration(const DesignOptions& options, double omega) {
    const double henries = options.feedback.henries;
    if (!options.table) return degeneration_part(henries, omega, options.q_inductor);
    const PartsChoice parts = parts_of(options, omega);
    const parts::Part* sold = nearest_bought(Kind::L, henries, parts);
    if (!sold) return std::nullopt;
    return bought_degeneration(*sold, parts);
}

// Of the designs, those that meet the targets by the goal; else the least
// miss (within 0.01 dB) by the goal.
std::size_t choose_design(const std::vector<Design>& designs, const GoalChoice& goal) {
    std::vector<Score> scores;
    for (const Design& d : designs) scores.push_back(score_of(d));
    double least = INFINITY;
    for (const Design& d : designs) least = std::min(least, d.feedback.miss.worst());
    const double within = least == 0 ? 0 : least + 0.01;
    const auto best = choose(goal, scores, [&](std::size_t i) { return designs[i].feedback.miss.worst() <= within; });
    return best.value_or(0);
}

DesignOutcome automatic(const BandInput& band, const DesignOptions& options) {
    const double omega = 2 * numeric::PI_DOUBLE * band.freq_hz[band.f_index];
    std::vector<std::optional<Part>> tries{std::nullopt};
    for (Part& p : degeneration_tries(options, omega)) tries.push_back(std::move(p));
    // Each value's design is its own: on as many threads as the machine has, the same result on any.
    std::vector<DesignOutcome> outcomes(tries.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < tries.size();) outcomes[i] = with_inductor(band, options, tries[i]);
    };
    std::vector<std::thread> pool;
    const std::size_t threads = std::min<std::size_t>(numeric::processors_allowed(), tries.size());
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    std::vector<Design> designs;
    for (DesignOutcome& o : outcomes)
        if (o.design) designs.push_back(std::move(*o.design));
    // Without a design, the reason the transistor as it is has none.
    DesignOutcome first = std::move(outcomes[0]);
    if (designs.empty()) return first;
    Design chosen = std::move(designs[choose_design(designs, options.goal)]);
    chosen.feedback.tried = tries.size();
    return {std::move(chosen), "", false};
}

}  // namespace

DesignOutcome design_amplifier(const BandInput& band, const DesignOptions& options) {
    const FeedbackChoice& f = options.feedback;
    if (f.mode == FeedbackMode::automatic && band.f_index < band.freq_hz.size() && band.freq_hz[band.f_index] > 0)
        return automatic(band, options);
    std::optional<Part> inductor;
    if (f.mode == FeedbackMode::value && band.f_index < band.freq_hz.size()) {
        inductor = given_degeneration(options, 2 * numeric::PI_DOUBLE * band.freq_hz[band.f_index]);
        if (!inductor)
            return {std::nullopt,
                    "'--degeneration' " + numeric::shortest_text(f.henries * 1e9) + " nH: no inductor of the " +
                        options.parts_name + " parts near it that resonates above F",
                    false};
    }
    return with_inductor(band, options, inductor);
}

}  // namespace design
