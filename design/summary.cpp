#include "design/summary.h"

#include <algorithm>
#include <cmath>

#include "twoport/decibel.h"

namespace design {
namespace {

// Where y crosses the threshold between points i and j (linear in frequency).
double crossing(const std::vector<double>& f, const std::vector<double>& y, std::size_t i, std::size_t j, double t) {
    if (!std::isfinite(y[i]) || !std::isfinite(y[j]) || y[i] == y[j]) return f[i];
    return f[i] + (f[j] - f[i]) * (t - y[i]) / (y[j] - y[i]);
}

bool above(double y, double t) { return y >= t; }

Span span_from(const std::vector<double>& f, const std::vector<double>& y, std::size_t lo, std::size_t hi, double t) {
    Span s;
    s.from_band_edge = lo == 0;
    s.to_band_edge = hi + 1 == f.size();
    s.from_hz = s.from_band_edge ? f[lo] : crossing(f, y, lo - 1, lo, t);
    s.to_hz = s.to_band_edge ? f[hi] : crossing(f, y, hi, hi + 1, t);
    return s;
}

}  // namespace

std::optional<Span> span_around(const std::vector<double>& f, const std::vector<double>& y, std::size_t index, double t) {
    if (!above(y[index], t)) return std::nullopt;
    std::size_t lo = index, hi = index;
    while (lo > 0 && above(y[lo - 1], t)) --lo;
    while (hi + 1 < y.size() && above(y[hi + 1], t)) ++hi;
    return span_from(f, y, lo, hi, t);
}

std::vector<Span> spans_where(const std::vector<double>& f, const std::vector<double>& y, double t) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i < y.size(); ++i) {
        if (!above(y[i], t)) continue;
        std::size_t hi = i;
        while (hi + 1 < y.size() && above(y[hi + 1], t)) ++hi;
        spans.push_back(span_from(f, y, i, hi, t));
        i = hi;
    }
    return spans;
}

double return_loss_db(const twoport::Complex& s) { return -twoport::magnitude_db(s); }

Summary summarise(const std::vector<PointResponse>& rows, std::size_t f_index) {
    Summary sum;
    sum.points = rows.size();
    sum.lowest_mu = sum.lowest_mu_prime = INFINITY;
    std::vector<double> f, gain, match, stable;
    for (const PointResponse& r : rows) {
        f.push_back(r.freq_hz);
        gain.push_back(twoport::magnitude_db(r.s.m21));
        match.push_back(std::min(return_loss_db(r.s.m11), return_loss_db(r.s.m22)));
        stable.push_back(r.stable ? 1 : 0);
        sum.stable += r.stable ? 1 : 0;
        if (!(r.mu >= sum.lowest_mu)) sum.lowest_mu = r.mu, sum.lowest_mu_hz = r.freq_hz;
        if (!(r.mu_prime >= sum.lowest_mu_prime)) sum.lowest_mu_prime = r.mu_prime, sum.lowest_mu_prime_hz = r.freq_hz;
    }
    // The gain bandwidth is where the gain stays within 1 (3) dB of its value
    // at F, above as well as below: a gain that rises off the band is no more
    // in band than one that falls.
    std::vector<double> flatness;
    for (double g : gain) flatness.push_back(-std::abs(g - gain[f_index]));
    sum.gain_1db = span_around(f, flatness, f_index, -1);
    sum.gain_3db = span_around(f, flatness, f_index, -3);
    sum.return_loss_10db = spans_where(f, match, 10);
    // A 0/1 figure crosses its threshold exactly at the points themselves.
    for (double& s : stable) s = 1 - s;
    sum.unstable = spans_where(f, stable, 1);
    return sum;
}

}  // namespace design
