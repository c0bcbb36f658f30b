#include "band/band.h"

#include <algorithm>
#include <cmath>

#include "twoport/decibel.h"
#include "twoport/max_gain.h"
#include "twoport/stability.h"
#include "twoport/unilateral.h"

namespace kestrel::band {
namespace {

constexpr double PI = 3.14159265358979323846;

std::optional<double> db_of(double ratio) {
    if (!(ratio > 0)) return std::nullopt;
    return finite(twoport::power_db(ratio));
}

// Rollett K and the Edwards-Sinsky mu on both ports.
void stability(const twoport::Mat2& s, BandValues& v) {
    v.delta_mag = std::abs(twoport::delta(s));
    v.k = finite(twoport::rollett_k(s));
    v.mu_load = finite(twoport::mu(s));
    v.mu_source = finite(twoport::mu_prime(s));
    // Without mu (a unilateral device with S22 (1 - |S11|^2) = 0) the two
    // reflections alone decide.
    v.stable = v.mu_load ? *v.mu_load > 1 : (std::norm(s.m11) < 1 && std::norm(s.m22) < 1);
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
    const double mag = std::abs(a) + (std::abs(b) - std::abs(a)) * t;
    const double from = std::arg(a), turn = std::remainder(std::arg(b) - from, 2 * PI);
    return std::polar(mag, from + turn * t);
}

}  // namespace

twoport::Mat2 s_matrix(const BandPoint& p) { return {p.s11, p.s12, p.s21, p.s22}; }

std::optional<double> finite(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double degrees(const Complex& z) {
    const double d = std::arg(z) * 180 / PI;
    return d <= -180 ? d + 360 : d;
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

std::optional<BandPoint> point_at(const std::vector<BandPoint>& points, double freq_hz) {
    if (points.empty() || !(freq_hz >= points.front().freq_hz) || !(freq_hz <= points.back().freq_hz))
        return std::nullopt;
    auto hi = std::lower_bound(points.begin(), points.end(), freq_hz,
                               [](const BandPoint& p, double f) { return p.freq_hz < f; });
    if (hi->freq_hz == freq_hz) return *hi;
    const BandPoint& lo = *(hi - 1);
    const double t = (freq_hz - lo.freq_hz) / (hi->freq_hz - lo.freq_hz);
    BandPoint p;
    p.freq_hz = freq_hz;
    p.s11 = lerp_polar(lo.s11, hi->s11, t);
    p.s21 = lerp_polar(lo.s21, hi->s21, t);
    p.s12 = lerp_polar(lo.s12, hi->s12, t);
    p.s22 = lerp_polar(lo.s22, hi->s22, t);
    return p;
}

}  // namespace kestrel::band
