#include "band/smith_chart.h"

#include <algorithm>
#include <cmath>

#include "twoport/conjugate_match.h"
#include "twoport/decibel.h"
#include "twoport/gain_circles.h"
#include "twoport/gains.h"
#include "twoport/noise_circles.h"
#include "twoport/stability_circles.h"

namespace kestrel::band {
namespace {

// The chart draws a circle only where the engine's is finite.
std::optional<Circle> drawn(const twoport::Circle& c) {
    if (!std::isfinite(c.centre.real()) || !std::isfinite(c.centre.imag()) || !std::isfinite(c.radius))
        return std::nullopt;
    return Circle{c.centre, c.radius};
}

void stability_circle(const twoport::StabilityCircle& c, Plane& plane) {
    plane.stability = drawn(c.circle);
    if (plane.stability) plane.inside_unstable = !c.stable_inside;
}

// The levels' circles on both planes: GA on the source plane, GP on the load plane.
void gain_levels(const twoport::Mat2& s, const std::vector<double>& dbs, ChartAnalysis& a) {
    for (double db : dbs) {
        // Above MAG the formula has circles again, but no termination of a
        // stable device reaches those gains.
        const bool reachable = !(a.values.stable && a.values.mag_db && db > *a.values.mag_db);
        const double gain = twoport::power_ratio(db);
        a.source.gain.push_back({db, reachable ? drawn(twoport::ga_circle(s, gain)) : std::nullopt});
        a.load.gain.push_back({db, reachable ? drawn(twoport::gp_circle(s, gain)) : std::nullopt});
    }
}

std::vector<Level> noise_levels(const NoiseParameters& n, const std::vector<double>& wanted) {
    std::vector<double> dbs = wanted;
    if (dbs.empty()) dbs = {n.nfmin_db + 0.25, n.nfmin_db + 0.5, n.nfmin_db + 1, n.nfmin_db + 2};
    const twoport::NoiseParams params = noise_params(n);
    std::vector<Level> levels;
    for (double db : dbs) {
        // Without a positive noise resistance the levels have no circles.
        const bool drawable = n.rn_ohm > 0;
        levels.push_back({db, drawable ? drawn(twoport::noise_circle(params, twoport::power_ratio(db))) : std::nullopt});
    }
    return levels;
}

std::optional<double> positive_db(double ratio) {
    return std::isfinite(ratio) && ratio > 0 ? finite(twoport::power_db(ratio)) : std::nullopt;
}

MarkedTermination marked(const twoport::Mat2& s, Complex z, bool source, const std::optional<NoiseParameters>& n) {
    MarkedTermination m{z, twoport::z_to_gamma(z), std::nullopt, std::nullopt, 0, false};
    m.other_mag = std::abs(source ? twoport::gamma_out(s, m.gamma) : twoport::gamma_in(s, m.gamma));
    m.unstable = !(m.other_mag <= 1);
    if (!m.unstable) m.gain_db = positive_db(source ? twoport::ga(s, m.gamma) : twoport::gp(s, m.gamma));
    if (source && n) m.nf_db = positive_db(twoport::noise_factor(noise_params(*n), m.gamma));
    return m;
}

// The frequencies on either side of `hz`, the k-th being the first not
// below it, when `hz` is none of them.
template <class Frequency>
std::optional<std::array<double, 2>> neighbours(std::size_t k, std::size_t count, Frequency freq, double hz) {
    if (k == 0 || k >= count || freq(k) == hz) return std::nullopt;
    return std::array<double, 2>{freq(k - 1), freq(k)};
}

}  // namespace

ChartAnalysis analyse_chart_at(const BandPoint& p, const std::optional<NoiseParameters>& noise,
                               const std::vector<double>& gain_db, const std::vector<double>& nf_db) {
    ChartAnalysis a;
    a.values = analyse_point(p, noise);
    const twoport::Mat2 s = s_matrix(p);
    stability_circle(twoport::input_stability_circle(s), a.source);
    stability_circle(twoport::output_stability_circle(s), a.load);
    a.gain_from_mag = a.values.stable && a.values.mag_db.has_value();
    const std::optional<double> top = a.gain_from_mag ? a.values.mag_db : a.values.msg_db;
    std::vector<double> dbs = gain_db;
    if (dbs.empty() && top) dbs = {*top - 1, *top - 2, *top - 3};
    gain_levels(s, dbs, a);
    if (a.values.stable) {
        if (const auto match = twoport::simultaneous_match(s)) {
            a.source.match = match->gamma_s;
            a.load.match = match->gamma_l;
        }
    }
    if (noise) {
        a.noise = noise_levels(*noise, nf_db);
        a.gamma_opt = noise_params(*noise).gamma_opt;
        a.gamma_opt_unstable = !(std::abs(twoport::gamma_out(s, *a.gamma_opt)) <= 1);
    }
    return a;
}

ChartAnalysis analyse_chart(const BandSource& source, const ChartRequest& request) {
    const double hz = request.freq_hz;
    const BandPoint p = *point_at(source.points, hz);
    const auto noise = noise_at(source.noise, hz);
    ChartAnalysis a = analyse_chart_at(p, noise, request.gain_db, request.nf_db);
    const twoport::Mat2 s = s_matrix(p);
    if (request.mark_source) a.marked_source = marked(s, *request.mark_source, true, noise);
    if (request.mark_load) a.marked_load = marked(s, *request.mark_load, false, noise);
    if (a.marked_source && a.marked_load)
        a.marked_gt_db = positive_db(twoport::gt(s, a.marked_source->gamma, a.marked_load->gamma));
    const BandPoints& points = source.points;
    a.between = neighbours(points.first_at_or_above(hz), points.size(), [&](std::size_t k) { return points.freq_hz(k); }, hz);
    if (noise) {
        const auto& rows = source.noise;
        const auto k = static_cast<std::size_t>(
            std::lower_bound(rows.begin(), rows.end(), hz, [](const NoiseRow& r, double f) { return r.freq < f; }) - rows.begin());
        a.noise_between = neighbours(k, rows.size(), [&](std::size_t i) { return rows[i].freq; }, hz);
    }
    return a;
}

}  // namespace kestrel::band
