#include "band/smith_chart.h"

#include <cmath>
#include <numbers>

#include "twoport/conjugate_match.h"
#include "twoport/decibel.h"
#include "twoport/gain_circles.h"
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

std::vector<Level> noise_levels(const NoiseParameters& n, const std::vector<double>& wanted, Complex& gamma_opt) {
    gamma_opt = std::polar(n.gopt_mag, n.gopt_deg * std::numbers::pi / 180);
    std::vector<double> dbs = wanted;
    if (dbs.empty()) dbs = {n.nfmin_db + 0.25, n.nfmin_db + 0.5, n.nfmin_db + 1, n.nfmin_db + 2};
    const twoport::NoiseParams params{twoport::power_ratio(n.nfmin_db), gamma_opt, n.rn_ohm};
    std::vector<Level> levels;
    for (double db : dbs) {
        // Without a positive noise resistance the levels have no circles.
        const bool drawable = n.rn_ohm > 0;
        levels.push_back({db, drawable ? drawn(twoport::noise_circle(params, twoport::power_ratio(db))) : std::nullopt});
    }
    return levels;
}

}  // namespace

ChartAnalysis analyse_chart(const BandSource& source, const ChartRequest& request) {
    ChartAnalysis a;
    const BandPoint p = *point_at(source.points, request.freq_hz);
    const auto noise = noise_at(source.noise, request.freq_hz);
    a.values = analyse_point(p, noise);
    const twoport::Mat2 s = s_matrix(p);
    stability_circle(twoport::input_stability_circle(s), a.source);
    stability_circle(twoport::output_stability_circle(s), a.load);
    a.gain_from_mag = a.values.stable && a.values.mag_db.has_value();
    const std::optional<double> top = a.gain_from_mag ? a.values.mag_db : a.values.msg_db;
    std::vector<double> dbs = request.gain_db;
    if (dbs.empty() && top) dbs = {*top - 1, *top - 2, *top - 3};
    gain_levels(s, dbs, a);
    if (a.values.stable) {
        if (const auto match = twoport::simultaneous_match(s)) {
            a.source.match = match->gamma_s;
            a.load.match = match->gamma_l;
        }
    }
    if (noise) {
        Complex g;
        a.noise = noise_levels(*noise, request.nf_db, g);
        a.gamma_opt = g;
    }
    return a;
}

}  // namespace kestrel::band
