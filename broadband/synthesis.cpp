#include "broadband/synthesis.h"

#include <cmath>

namespace broadband {
namespace {

// One element of the prototype at the load's level, from the load: a
// series or shunt branch of an inductor, a capacitor or both (a resonator).
struct Stage {
    Place place = Place::series;
    double l = 0, c = 0;  // 0: not in the branch
};

Stage lowpass_stage(Place place, double g, double r, double omega_c) {
    if (place == Place::series) return {place, g * r / omega_c, 0};
    return {place, 0, g / (r * omega_c)};
}

Stage bandpass_stage(Place place, double g, double r, const Band& band) {
    const double dw = band.omega2 - band.omega1, w0 = band.centre();
    if (place == Place::series) return {place, g * r / dw, dw / (g * r * w0 * w0)};
    return {place, r * dw / (g * w0 * w0), g / (r * dw)};
}

void scale(Stage& s, double k) {
    s.l *= k;
    s.c /= k;
}

// The ladder from the stages (from the load), the series capacitor of
// `capacitor_first` on its load side; `extra` a shunt capacitor put just on
// the port side of stage `extra_after`'s first part.
struct Extra {
    std::size_t after = 0;
    double c = 0;
};

Ladder ladder_of(const std::vector<Stage>& stages, std::size_t first, const std::optional<Extra>& extra,
                 bool capacitor_first) {
    Ladder from_load;
    for (std::size_t i = first; i < stages.size(); ++i) {
        const Stage& s = stages[i];
        const Part l{Element::inductor, s.place, s.l}, c{Element::capacitor, s.place, s.c};
        const bool c_first = capacitor_first && s.place == Place::series;
        if (s.c > 0 && c_first) from_load.push_back(c);
        if (extra && extra->after == i && c_first) from_load.push_back({Element::capacitor, Place::shunt, extra->c});
        if (s.l > 0) from_load.push_back(l);
        if (extra && extra->after == i && !c_first) from_load.push_back({Element::capacitor, Place::shunt, extra->c});
        if (s.c > 0 && !c_first) from_load.push_back(c);
    }
    return {from_load.rbegin(), from_load.rend()};
}

// The Norton transformer beside the series capacitor of the series
// resonator nearest the port that has a shunt resonator on the side the
// negative arm falls (the load's side when the port's level is below the
// prototype's, else the port's). False when none fits or an arm's capacitor
// would not stay positive.
bool norton(std::vector<Stage>& stages, double k, std::optional<Extra>& extra, bool& capacitor_first) {
    const std::size_t n = stages.size();
    const double nn = 1 / std::sqrt(k);
    for (std::size_t j = n - 1; j >= 1; --j) {
        Stage &s = stages[j];
        if (s.place != Place::series) continue;
        if (k < 1 && j >= 2) {  // the transformer on the load side of C: stage j and beyond at the port's level
            Stage& below = stages[j - 1];
            std::vector<Stage> trial = stages;
            for (std::size_t i = j; i < n; ++i) scale(trial[i], k);
            const double c = trial[j].c;
            const double joined = below.c + c * (1 - nn) / (nn * nn);
            if (!(joined > 0)) continue;
            trial[j - 1].c = joined;
            trial[j].c = c / nn;
            extra = Extra{j, c * (1 - 1 / nn)};
            capacitor_first = true;
            stages = trial;
            return true;
        }
        if (k < 1 || j + 1 >= n) continue;  // k > 1: the transformer on the port side of C
        std::vector<Stage> trial = stages;
        for (std::size_t i = j + 1; i < n; ++i) scale(trial[i], k);
        const double c = s.c;
        const double joined = trial[j + 1].c + c * nn * (nn - 1);
        if (!(joined > 0)) continue;
        trial[j + 1].c = joined;
        trial[j].c = c * nn;
        extra = Extra{j, c * (1 - nn)};
        capacitor_first = false;
        stages = trial;
        return true;
    }
    return false;
}

}  // namespace

double Band::centre() const { return std::sqrt(omega1 * omega2); }

bool wants_bandpass(double f1_hz, double f2_hz) { return f1_hz > f2_hz / 5; }

double prototype_decrement(const LoadFit& fit, const Band& band) {
    const double w = band.bandpass ? band.omega2 - band.omega1 : band.omega2;
    return is_parallel(fit.form) ? 1 / (w * fit.r * fit.reactive) : fit.r / (w * fit.reactive);
}

double band_decrement(const LoadFit& fit, const Band& band) {
    const double w = band.omega2 - band.omega1;
    return is_parallel(fit.form) ? 1 / (w * fit.r * fit.reactive) : fit.r / (w * fit.reactive);
}

Synthesis synthesise(const LoadFit& fit, const Band& band, int parts) {
    Synthesis out;
    const double r = fit.r, w0 = band.centre();
    const Place first = is_parallel(fit.form) ? Place::shunt : Place::series;
    // The load's own reactance is stage 0; a bandpass ladder for a lowpass
    // form first resonates it at the centre with one part.
    std::vector<Stage> stages{{first, 0, 0}};
    int budget = parts;
    if (band.bandpass && !is_resonant(fit.form)) {
        stages[0] = is_parallel(fit.form) ? Stage{first, 1 / (w0 * w0 * fit.reactive), 0}
                                          : Stage{first, 0, 1 / (w0 * w0 * fit.reactive)};
        --budget;
    }
    const int more = band.bandpass ? budget / 2 : budget;
    out.n = 1 + std::max(0, more);
    out.prototype = equal_ripple(out.n, prototype_decrement(fit, band));
    for (int k = 1; k < out.n; ++k) {
        const Place place = (k % 2 == 0) == (first == Place::series) ? Place::series : Place::shunt;
        const double g = out.prototype.g[static_cast<std::size_t>(k)];
        stages.push_back(band.bandpass ? bandpass_stage(place, g, r, band) : lowpass_stage(place, g, r, band.omega2));
    }
    std::optional<Extra> extra;
    bool capacitor_first = false;
    // The prototype's generator is that of a ladder with g1 across the load;
    // its dual, g1 in series, ends on the reciprocal.
    out.generator_ohms = r * (first == Place::shunt ? out.prototype.generator : 1 / out.prototype.generator);
    const double k = PORT_OHMS / out.generator_ohms;
    const bool spare = band.bandpass && budget - 2 * more >= 1;
    if (spare && std::abs(k - 1) > 1e-3 && out.n >= 3) out.transformed = norton(stages, k, extra, capacitor_first);
    out.ladder = ladder_of(stages, 0, extra, capacitor_first);
    return out;
}

}  // namespace broadband
