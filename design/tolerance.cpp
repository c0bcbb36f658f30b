#include "design/tolerance.h"

#include <algorithm>
#include <cmath>

#include "design/part_sampler.h"
#include "twoport/decibel.h"
#include "twoport/stability.h"

namespace design {

std::vector<const Part*> parts_in_order(const Schematic& schematic) {
    std::vector<const Part*> parts;
    for (const Element& e : schematic.elements)
        for (int i = 0; i < e.count; ++i) parts.push_back(&e.parts[static_cast<std::size_t>(i)]);
    return parts;
}

Sample analyse_sample(const Schematic& schematic, const std::vector<DevicePoint>& band, std::size_t f_index) {
    Sample sample;
    sample.mu_min = sample.mu_prime_min = INFINITY;
    for (std::size_t i = 0; i < band.size(); ++i) {
        const twoport::NoisyTwoPort chain = cascade_at(schematic, band[i]);
        const twoport::Mat2 s = twoport::s_params(chain);
        const double mu = twoport::mu(s), mu_prime = twoport::mu_prime(s);
        // NaN (a singular cascade) counts as unstable.
        sample.mu_min = std::isnan(mu) ? NAN : std::min(sample.mu_min, mu);
        sample.mu_prime_min = std::isnan(mu_prime) ? NAN : std::min(sample.mu_prime_min, mu_prime);
        if (i != f_index) continue;
        sample.gt_db = twoport::magnitude_db(s.m21);
        sample.s11_db = twoport::magnitude_db(s.m11);
        sample.s22_db = twoport::magnitude_db(s.m22);
        if (band[i].has_noise) sample.nf_db = twoport::power_db(twoport::noise_factor_zs(chain));
    }
    sample.stable = sample.mu_min > 1 && sample.mu_prime_min > 1;
    return sample;
}

ToleranceRun tolerance_run(const Schematic& schematic, const std::vector<DevicePoint>& band, std::size_t f_index,
                           const ToleranceChoice& choice) {
    ToleranceRun run;
    run.choice = choice;
    std::vector<double> nominal;
    for (const Part* p : parts_in_order(schematic)) run.refs.push_back(p->ref), nominal.push_back(p->value);
    Schematic work = schematic;
    PartSampler sampler(choice.seed, choice.tolerance);
    run.samples.reserve(static_cast<std::size_t>(choice.samples));
    for (int k = 0; k < choice.samples; ++k) {
        std::vector<double> values;
        values.reserve(nominal.size());
        for (Element& e : work.elements)
            for (int i = 0; i < e.count; ++i) {
                Part& part = e.parts[static_cast<std::size_t>(i)];
                part.value = nominal[values.size()] * sampler.next();
                values.push_back(part.value);
            }
        Sample sample = analyse_sample(work, band, f_index);
        sample.values = std::move(values);
        run.stable += sample.stable ? 1 : 0;
        run.samples.push_back(std::move(sample));
    }
    return run;
}

std::optional<Spread> spread(std::vector<double> values) {
    std::erase_if(values, [](double v) { return std::isnan(v); });
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size(), mid = n / 2;
    const double median = n % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    return Spread{values.front(), median, values.back()};
}

}  // namespace design
