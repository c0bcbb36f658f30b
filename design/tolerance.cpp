#include "design/tolerance.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>

#include "design/circuit_response.h"
#include "design/part_sampler.h"
#include "design/quick_chain.h"
#include "numeric/processors.h"
#include "twoport/decibel.h"
#include "twoport/stability.h"

namespace design {

namespace {

using twoport::LANES;

// Frequency i's figures into the sample: mu and mu' into the lowest across
// the band (NaN, a singular cascade, counts as unstable and stays), S at F.
void record(Sample& sample, double mu, double mu_prime) {
    sample.mu_min = std::isnan(mu) ? NAN : std::min(sample.mu_min, mu);
    sample.mu_prime_min = std::isnan(mu_prime) ? NAN : std::min(sample.mu_prime_min, mu_prime);
}
void record_at_f(Sample& sample, const twoport::Mat2& s) {
    sample.gt_db = twoport::magnitude_db(s.m21);
    sample.s11_db = twoport::magnitude_db(s.m11);
    sample.s22_db = twoport::magnitude_db(s.m22);
}

// One frequency by the cascade itself, in the library's arithmetic: 0 Hz
// (a file's first point, its parts shorts and opens there) and the values
// the quick chain does not take.
void cascade_point(Sample& sample, const Schematic& schematic, const DevicePoint& p, bool at_f) {
    const twoport::NoisyTwoPort chain = cascade_at(schematic, p);
    const twoport::Mat2 s = s_params(chain);
    record(sample, twoport::mu(s), twoport::mu_prime(s));
    if (!at_f) return;
    record_at_f(sample, s);
    if (p.has_noise) sample.nf_db = twoport::power_db(twoport::noise_factor_zs(chain));
}

// The band's frequencies the quick chain leaves to the cascade: 0 Hz.
std::vector<std::size_t> not_above_0_hz(const std::vector<DevicePoint>& band) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < band.size(); ++i)
        if (!(band[i].omega > 0)) found.push_back(i);
    return found;
}

// What of a sample its own cascade gives: every frequency where the quick
// chain does not take its values, else those it leaves (`left`) and the
// noise at F (carried through the cascade there alone: only F's is asked for).
void cascade_part(Sample& sample, const Schematic& schematic, bool quick, const std::vector<DevicePoint>& band,
                  std::size_t f_index, const std::vector<std::size_t>& left) {
    sample.mu_min = sample.mu_prime_min = INFINITY;
    if (!quick) {
        for (std::size_t i = 0; i < band.size(); ++i) cascade_point(sample, schematic, band[i], i == f_index);
        return;
    }
    for (const std::size_t i : left) cascade_point(sample, schematic, band[i], i == f_index);
    const DevicePoint& f = band[f_index];
    if (f.omega > 0 && f.has_noise) sample.nf_db = twoport::power_db(twoport::noise_factor_zs(cascade_at(schematic, f)));
}

// The rest of `count` samples (at most LANES), sample samples[j] in the
// chain's lane j: every frequency above 0 Hz.
void quick_part(QuickChain& chain, const std::vector<DevicePoint>& band, std::size_t f_index,
                const std::array<Sample*, LANES>& samples, std::size_t count) {
    const QuickChain::Across a = chain.across();
    for (std::size_t j = 0; j < count; ++j) {
        if (band[f_index].omega > 0) record_at_f(*samples[j], a.s_at_f.lane(j));
        record(*samples[j], a.mu_min[j], a.mu_prime_min[j]);
    }
}

// The same by the circuit's nodes: a frequency with no solution counts as unstable.
Sample analyse(const AmplifierCircuit& amplifier, const std::vector<DevicePoint>& band, std::size_t f_index) {
    Sample sample;
    sample.mu_min = sample.mu_prime_min = INFINITY;
    for (std::size_t i = 0; i < band.size(); ++i) {
        const std::optional<PointResponse> r = respond(amplifier, band[i].freq_hz);
        sample.mu_min = r && !std::isnan(r->mu) ? std::min(sample.mu_min, r->mu) : NAN;
        sample.mu_prime_min = r && !std::isnan(r->mu_prime) ? std::min(sample.mu_prime_min, r->mu_prime) : NAN;
        if (i != f_index) continue;
        sample.gt_db = r ? twoport::magnitude_db(r->s.m21) : NAN;
        sample.s11_db = r ? twoport::magnitude_db(r->s.m11) : NAN;
        sample.s22_db = r ? twoport::magnitude_db(r->s.m22) : NAN;
        if (r && band[i].has_noise) sample.nf_db = r->nf_db;
    }
    sample.stable = sample.mu_min > 1 && sample.mu_prime_min > 1;
    return sample;
}

// Fewer samples than this a thread are analysed on one: starting a thread
// costs about as much as analysing this many.
constexpr std::size_t SAMPLES_A_THREAD = 64;

// Every sample's values, drawn in sample order from one sequence: each a
// factor of its nominal value, or, where a part's deviation as sold is
// given, its nominal value plus that deviation times the same draw.
std::vector<std::vector<double>> draw_values(const std::vector<double>& nominal, const std::vector<double>& deviation,
                                             const ToleranceChoice& choice) {
    PartSampler sampler(choice.seed, choice.tolerance);
    std::vector<std::vector<double>> values(static_cast<std::size_t>(std::max(choice.samples, 0)));
    for (std::vector<double>& v : values) {
        v.reserve(nominal.size());
        for (std::size_t k = 0; k < nominal.size(); ++k) {
            const double factor = sampler.next();
            v.push_back(deviation[k] > 0 ? nominal[k] + deviation[k] * (factor - 1) / choice.tolerance
                                         : nominal[k] * factor);
        }
    }
    return values;
}

// A bought part's deviation as sold (0: by the run's tolerance).
double deviation_as_sold(const AmplifierCircuit& amplifier, std::size_t k, const ToleranceChoice& choice) {
    if (!choice.as_sold || !amplifier.cascade) return 0;
    const CircuitRole& role = amplifier.roles[k];
    const Part& p = amplifier.cascade->elements[role.element].parts[role.index];
    return p.sold ? p.sold->tolerance.deviation(p.value) : 0;
}

// Samples first to last - 1 of the run, each from its own values, each
// value set in the circuit's cascade form where it has one, else in the
// circuit. By the cascade form LANES samples at a time; a sample's
// figures do not depend on the others beside it.
void analyse_range(const AmplifierCircuit& amplifier, const std::vector<std::size_t>& varied,
                   const std::vector<DevicePoint>& band, std::size_t f_index, std::vector<Sample>& samples,
                   std::size_t first, std::size_t last) {
    AmplifierCircuit work = amplifier;
    std::optional<QuickChain> chain;
    if (work.cascade) chain.emplace(*work.cascade, band, f_index);
    const std::vector<std::size_t> left = not_above_0_hz(band);
    std::array<Sample*, LANES> lanes{};
    std::size_t used = 0;
    for (std::size_t k = first; k < last; ++k) {
        Sample& sample = samples[k];
        for (std::size_t n = 0; n < varied.size(); ++n) {
            const CircuitRole& role = work.roles[varied[n]];
            if (work.cascade) work.cascade->elements[role.element].parts[role.index].value = sample.values[n];
            else work.circuit.parts[varied[n]].value = sample.values[n];
        }
        if (!work.cascade) {
            std::vector<double> values = std::move(sample.values);
            sample = analyse(work, band, f_index);
            sample.values = std::move(values);
            continue;
        }
        const bool quick = QuickChain::takes(*work.cascade);
        cascade_part(sample, *work.cascade, quick, band, f_index, left);
        if (quick) chain->load(used, *work.cascade), lanes[used++] = &sample;
        if (used == LANES || (used > 0 && k + 1 == last)) quick_part(*chain, band, f_index, lanes, used), used = 0;
    }
    if (!work.cascade) return;
    for (std::size_t k = first; k < last; ++k) samples[k].stable = samples[k].mu_min > 1 && samples[k].mu_prime_min > 1;
}

}  // namespace

ToleranceRun tolerance_run(const AmplifierCircuit& amplifier, const std::vector<DevicePoint>& band, std::size_t f_index,
                           const ToleranceChoice& choice, unsigned threads) {
    ToleranceRun run;
    run.choice = choice;
    const std::vector<std::size_t> varied = varied_parts(amplifier);
    std::vector<double> nominal, deviation;
    for (const std::size_t k : varied) {
        run.refs.push_back(amplifier.circuit.parts[k].name), nominal.push_back(amplifier.circuit.parts[k].value);
        deviation.push_back(deviation_as_sold(amplifier, k, choice));
    }
    std::vector<std::vector<double>> values = draw_values(nominal, deviation, choice);
    run.samples.resize(values.size());
    for (std::size_t k = 0; k < values.size(); ++k) run.samples[k].values = std::move(values[k]);
    const std::size_t count = run.samples.size();
    if (threads == 0) threads = numeric::processors_allowed();
    const std::size_t workers = std::clamp<std::size_t>(count / SAMPLES_A_THREAD, 1, threads);
    // Consecutive blocks, a few a thread so that one slowed by the rest of
    // the machine holds up little; each sample is its own, so the run is
    // the same on any number of threads.
    const std::size_t blocks = workers == 1 ? 1 : 4 * workers, size = (count + blocks - 1) / blocks;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t b; (b = next++) < blocks;)
            analyse_range(amplifier, varied, band, f_index, run.samples, std::min(count, b * size),
                          std::min(count, (b + 1) * size));
    };
    std::vector<std::thread> pool;
    for (std::size_t w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (const Sample& s : run.samples) run.stable += s.stable ? 1 : 0;
    return run;
}

std::optional<Spread> spread(std::vector<double> values) {
    std::erase_if(values, [](double v) { return std::isnan(v); });
    if (values.empty()) return std::nullopt;
    // The middle one or two by selection: sorting them all would cost more
    // than the rest of the report.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const Spread ends{*lowest, 0, *highest};
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    const double median = values.size() % 2 ? *mid : (*std::max_element(values.begin(), mid) + *mid) / 2;
    return Spread{ends.min, median, ends.max};
}

}  // namespace design
