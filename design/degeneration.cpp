#include "design/degeneration.h"

#include <algorithm>
#include <cmath>

#include "design/e_series.h"
#include "design/summary.h"
#include "numeric/constants.h"
#include "twoport/series_feedback.h"

namespace design {

Part degeneration_part(double henries, double omega, const std::optional<double>& q_inductor) {
    Part p = make_part(Kind::L, henries, omega, q_inductor);
    p.ref = DEGENERATION_REF;
    return p;
}

BandInput degenerated_band(const BandInput& band, const Part& inductor) {
    BandInput out = band;
    for (std::size_t i = 0; i < band.freq_hz.size(); ++i) {
        const double omega = 2 * numeric::PI_DOUBLE * band.freq_hz[i];
        const twoport::NoisyTwoPort device = band.noise[i] ? twoport::noisy_device(band.s[i], *band.noise[i])
                                                           : twoport::noiseless(twoport::s_to_abcd(band.s[i]));
        const twoport::NoisyTwoPort fed = twoport::series_feedback(device, part_impedance(inductor, omega));
        out.s[i] = twoport::s_params(fed);
        if (band.noise[i]) out.noise[i] = twoport::noise_params(fed);
    }
    return out;
}

std::vector<double> degeneration_values(Series series, double omega) {
    const Series steps = series == Series::E12 ? Series::E12 : Series::E24;
    const double highest = std::min(DEGENERATION_HIGHEST_H, DEGENERATION_HIGHEST_OHM / omega);
    std::vector<double> values;
    for (const StandardValue& v : standard_values_between(steps, 0.1e-9, highest)) values.push_back(v.value());
    return values;
}

TargetMiss target_miss(const FeedbackChoice& choice, const twoport::Mat2& s) {
    auto short_of = [](const std::optional<double>& target, const twoport::Complex& reflection) {
        if (!target) return 0.0;
        const double rl = return_loss_db(reflection);
        return rl >= *target ? 0.0 : std::isnan(rl) ? INFINITY : *target - rl;
    };
    return {short_of(choice.min_irl_db, s.m11), short_of(choice.min_orl_db, s.m22)};
}

}  // namespace design
