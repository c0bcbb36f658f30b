#include "broadband/equal_ripple.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "numeric/constants.h"

namespace broadband {
namespace {

constexpr double RIPPLE_PI = numeric::PI_DOUBLE;

// The products g_k g_(k+1) of the prototype (Chen): 4 sin(gamma_(2k-1))
// sin(gamma_(2k+1)) / f_k with gamma_m = m pi / 2n and f_k = sinh^2 a +
// sinh^2 b + sin^2(k pi/n) - 2 sinh a sinh b cos(k pi/n).
double product(int n, int k, double sa, double sb) {
    const double gamma = RIPPLE_PI / (2.0 * n);
    const double f = sa * sa + sb * sb + std::pow(std::sin(k * RIPPLE_PI / n), 2) - 2 * sa * sb * std::cos(k * RIPPLE_PI / n);
    return 4 * std::sin((2 * k - 1) * gamma) * std::sin((2 * k + 1) * gamma) / f;
}

// The worst reflection over 0 < w <= 1 of the elements between a 1-ohm load
// (g1 across it) and a generator.
double prototype_worst(const std::vector<double>& g, double generator) {
    double worst = 0;
    for (int i = 1; i <= 200; ++i) {
        const double w = i / 200.0;
        std::complex<double> z = 1;
        for (std::size_t k = 0; k < g.size(); ++k) {
            const std::complex<double> x{0, w * g[k]};
            z = k % 2 == 0 ? 1.0 / (1.0 / z + x) : z + x;
        }
        worst = std::max(worst, std::abs((z - generator) / (z + generator)));
    }
    return worst;
}

double offset(int n, double decrement) { return 2 * decrement * std::sin(RIPPLE_PI / (2.0 * n)); }

}  // namespace

double equal_ripple_worst(int n, double decrement, double a) {
    const double sb = std::sinh(a) - offset(n, decrement);
    if (sb < 0) return 2;
    return std::cosh(n * std::asinh(sb)) / std::cosh(n * a);
}

Prototype equal_ripple(int n, double decrement) {
    // The worst reflection is unimodal in a: golden-section search from
    // b = 0 (equal terminations for odd n) upward.
    double lo = std::asinh(offset(n, decrement)), hi = lo + 8;
    const double r = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const double m1 = hi - r * (hi - lo), m2 = lo + r * (hi - lo);
        if (equal_ripple_worst(n, decrement, m1) < equal_ripple_worst(n, decrement, m2)) hi = m2;
        else lo = m1;
    }
    const double a = (lo + hi) / 2;
    const double sa = std::sinh(a), sb = std::max(0.0, sa - offset(n, decrement));
    const double b = std::asinh(sb);
    Prototype p;
    p.worst = equal_ripple_worst(n, decrement, a);
    p.g.push_back(2 * std::sin(RIPPLE_PI / (2.0 * n)) / (sa - sb));
    for (int k = 1; k < n; ++k) p.g.push_back(product(n, k, sa, sb) / p.g.back());
    // At DC the ladder is transparent: the terminations' ratio gives the
    // reflection there, sinh(nb)/sinh(na) for odd n, cosh(nb)/cosh(na) for
    // even. Which of the two ratios the elements fit shows in the passband.
    const double dc = n % 2 ? std::sinh(n * b) / std::sinh(n * a) : std::cosh(n * b) / std::cosh(n * a);
    const double low = (1 - dc) / (1 + dc), high = 1 / low;
    p.generator = prototype_worst(p.g, low) <= prototype_worst(p.g, high) ? low : high;
    return p;
}

double bode_fano_gamma(double decrement) { return std::exp(-RIPPLE_PI * decrement); }

}  // namespace broadband
