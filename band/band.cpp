#include "band/band.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "twoport/decibel.h"
#include "twoport/max_gain.h"
#include "twoport/stability.h"
#include "twoport/unilateral.h"
#include "touchstone/interpolation.h"

namespace kestrel::band {
namespace {

using numeric::PI_DOUBLE;

std::optional<double> db_of(double ratio) {
    if (!(ratio > 0)) return std::nullopt;
    return finite(twoport::power_db(ratio));
}

// Rollett K and the Edwards-Sinsky mu on both ports.
void stability(const twoport::Mat2& s, BandValues& v) {
    v.delta_mag = std::abs(twoport::delta(s));
    v.k = finite(twoport::rollett_k(s));
    v.mu = finite(twoport::mu(s));
    v.mu_prime = finite(twoport::mu_prime(s));
    // Without mu (a unilateral device with S22 (1 - |S11|^2) = 0) the two
    // reflections alone decide.
    v.stable = v.mu ? *v.mu > 1 : (std::norm(s.m11) < 1 && std::norm(s.m22) < 1);
}

void gains(const twoport::Mat2& s, BandValues& v) {
    v.s21_db = finite(twoport::magnitude_db(s.m21));
    if (std::norm(s.m11) < 1 && std::norm(s.m22) < 1) v.gumax_db = db_of(twoport::gu_max(s));
    v.u = finite(twoport::unilateral_figure_of_merit(s));
    v.msg_db = db_of(twoport::msg(s));
    // Stable means K > 1; where rounding leaves K a hair below, MSG is MAG.
    if (v.stable) v.mag_db = db_of(twoport::max_gain(s));
}

Complex lerp_polar(const Complex& a, const Complex& b, double t) {
    const double mag = touchstone::between(std::abs(a), std::abs(b), t);
    return std::polar(mag, touchstone::angle_between(std::arg(a), std::arg(b), t, 2 * PI_DOUBLE));
}

}  // namespace

twoport::Mat2 s_matrix(const BandPoint& p) { return {p.s11, p.s12, p.s21, p.s22}; }

std::optional<double> finite(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double degrees(const Complex& z) {
    const double d = std::arg(z) * 180 / PI_DOUBLE;
    return d <= -180 ? d + 360 : d;
}

twoport::NoiseParams noise_params(const NoiseParameters& n) {
    return {twoport::power_ratio(n.nfmin_db), std::polar(n.gopt_mag, n.gopt_deg * PI_DOUBLE / 180), n.rn_ohm};
}

NoiseParameters noise_parameters(const twoport::NoiseParams& n) {
    return {twoport::power_db(n.fmin), std::abs(n.gamma_opt), degrees(n.gamma_opt), n.rn};
}

BandValues analyse_point(const BandPoint& point, const std::optional<NoiseParameters>& noise) {
    BandValues v;
    v.point = point;
    const twoport::Mat2 s = s_matrix(point);
    stability(s, v);
    gains(s, v);
    v.noise = noise;
    return v;
}

std::optional<BandPoint> point_at(const BandPoints& points, double freq_hz) {
    if (points.empty() || !(freq_hz >= points.freq_hz(0)) || !(freq_hz <= points.freq_hz(points.size() - 1)))
        return std::nullopt;
    const std::size_t k = points.first_at_or_above(freq_hz);
    const BandPoint hi = points[k];
    if (hi.freq_hz == freq_hz) return hi;
    const BandPoint lo = points[k - 1];
    const double t = (freq_hz - lo.freq_hz) / (hi.freq_hz - lo.freq_hz);
    BandPoint p;
    p.freq_hz = freq_hz;
    p.s11 = lerp_polar(lo.s11, hi.s11, t);
    p.s21 = lerp_polar(lo.s21, hi.s21, t);
    p.s12 = lerp_polar(lo.s12, hi.s12, t);
    p.s22 = lerp_polar(lo.s22, hi.s22, t);
    return p;
}

}  // namespace kestrel::band
