#include "band/band.h"

#include <algorithm>
#include <cmath>

namespace kestrel::band {
namespace {

constexpr double PI = 3.14159265358979323846;

double db10(double ratio) { return 10 * std::log10(ratio); }

std::optional<double> db_of(double ratio) {
    if (!(ratio > 0)) return std::nullopt;
    return finite(db10(ratio));
}

// Rollett K and the Edwards-Sinsky mu on both ports.
void stability(const BandPoint& p, BandValues& v) {
    const Complex delta = p.s11 * p.s22 - p.s12 * p.s21;
    const double m11 = std::norm(p.s11), m22 = std::norm(p.s22), md = std::norm(delta);
    const double loop = std::abs(p.s12 * p.s21);
    v.delta_mag = std::abs(delta);
    if (loop != 0) v.k = finite((1 - m11 - m22 + md) / (2 * loop));
    const double load_den = std::abs(p.s22 - delta * std::conj(p.s11)) + loop;
    const double source_den = std::abs(p.s11 - delta * std::conj(p.s22)) + loop;
    if (load_den != 0) v.mu_load = finite((1 - m11) / load_den);
    if (source_den != 0) v.mu_source = finite((1 - m22) / source_den);
    // Without mu (a unilateral device with S22 (1 - |S11|^2) = 0) the two
    // reflections alone decide.
    v.stable = v.mu_load ? *v.mu_load > 1 : (m11 < 1 && m22 < 1);
}

void gains(const BandPoint& p, BandValues& v) {
    const double m11 = std::norm(p.s11), m22 = std::norm(p.s22);
    const double a21 = std::abs(p.s21), a12 = std::abs(p.s12);
    v.s21_db = db_of(a21 * a21);
    if (m11 < 1 && m22 < 1) v.gumax_db = db_of(a21 * a21 / ((1 - m11) * (1 - m22)));
    const double u_den = (1 - m11) * (1 - m22);
    if (u_den != 0) v.u = finite(std::sqrt(m11) * a12 * a21 * std::sqrt(m22) / u_den);
    if (a12 != 0) v.msg_db = db_of(a21 / a12);
    if (!v.stable) return;
    if (a12 == 0) {
        v.mag_db = v.gumax_db;
    } else if (v.k) {
        const double k = *v.k;
        v.mag_db = db_of(a21 / a12 * (k - std::sqrt(std::max(0.0, k * k - 1))));
    }
}

Complex lerp_polar(const Complex& a, const Complex& b, double t) {
    const double mag = std::abs(a) + (std::abs(b) - std::abs(a)) * t;
    const double from = std::arg(a), turn = std::remainder(std::arg(b) - from, 2 * PI);
    return std::polar(mag, from + turn * t);
}

}  // namespace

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
    stability(point, v);
    gains(point, v);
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
