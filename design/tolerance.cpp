#include "design/tolerance.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "design/circuit_response.h"
#include "design/part_sampler.h"
#include "twoport/convert.h"
#include "twoport/decibel.h"
#include "twoport/stability.h"

namespace design {

namespace {

Sample analyse(const QuickChain& chain, const Schematic& schematic, const std::vector<DevicePoint>& band,
               std::size_t f_index) {
    Sample sample;
    sample.mu_min = sample.mu_prime_min = INFINITY;
    for (std::size_t i = 0; i < band.size(); ++i) {
        const DevicePoint& p = band[i];
        // 0 Hz (a file's first point) by the cascade itself: its parts are
        // shorts and opens there.
        const twoport::Mat2 s = p.omega > 0 ? twoport::abcd_to_s_plain(chain.at(p)) : s_params(cascade_at(schematic, p));
        const twoport::MuPair m = p.omega > 0 ? twoport::mu_pair_plain(s) : twoport::MuPair{twoport::mu(s), twoport::mu_prime(s)};
        // NaN (a singular cascade) counts as unstable.
        sample.mu_min = std::isnan(m.mu) ? NAN : std::min(sample.mu_min, m.mu);
        sample.mu_prime_min = std::isnan(m.mu_prime) ? NAN : std::min(sample.mu_prime_min, m.mu_prime);
        if (i != f_index) continue;
        sample.gt_db = twoport::magnitude_db(s.m21);
        sample.s11_db = twoport::magnitude_db(s.m11);
        sample.s22_db = twoport::magnitude_db(s.m22);
        // The noise is carried through the cascade here alone: only F's is asked for.
        if (p.has_noise) sample.nf_db = twoport::power_db(twoport::noise_factor_zs(cascade_at(schematic, p)));
    }
    sample.stable = sample.mu_min > 1 && sample.mu_prime_min > 1;
    return sample;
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

// The processors this program may run on (fewer than the machine's when it
// is started with an affinity mask, as by taskset).
unsigned processors_allowed() {
    unsigned count = std::max(1u, std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        count = std::min(count, static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed))));
#endif
    return count;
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
// value set in the circuit's cascade form where it has one, else in the circuit.
void analyse_range(const AmplifierCircuit& amplifier, const std::vector<std::size_t>& varied,
                   const std::vector<DevicePoint>& band, std::size_t f_index, std::vector<Sample>& samples,
                   std::size_t first, std::size_t last) {
    AmplifierCircuit work = amplifier;
    QuickChain chain;
    for (std::size_t k = first; k < last; ++k) {
        std::vector<double>& values = samples[k].values;
        for (std::size_t n = 0; n < varied.size(); ++n) {
            const CircuitRole& role = work.roles[varied[n]];
            if (work.cascade) work.cascade->elements[role.element].parts[role.index].value = values[n];
            else work.circuit.parts[varied[n]].value = values[n];
        }
        Sample sample;
        if (work.cascade) {
            chain.load(*work.cascade);
            sample = analyse(chain, *work.cascade, band, f_index);
        } else {
            sample = analyse(work, band, f_index);
        }
        sample.values = std::move(values);
        samples[k] = std::move(sample);
    }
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
    if (threads == 0) threads = processors_allowed();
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
