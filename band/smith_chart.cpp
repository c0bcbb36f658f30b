#include "band/smith_chart.h"

#include <cmath>

namespace kestrel::band {
namespace {

struct Port {
    Complex seen_at_centre;  // the other port's reflection when this plane's is 0
    Complex own;             // this plane's port: S11 for the source plane
    Complex c;            // S11 - Delta conj(S22) for the source plane
};

// The terminations of one plane for which the other port's reflection is 1.
void stability_circle(const Port& port, const Complex& delta, double loop, Plane& plane) {
    const double den = std::norm(port.own) - std::norm(delta);
    if (den == 0) return;
    const Circle circle{std::conj(port.c) / den, loop / std::fabs(den)};
    if (!std::isfinite(circle.center.real()) || !std::isfinite(circle.center.imag()) || !std::isfinite(circle.radius))
        return;
    plane.stability = circle;
    // The reflection 0 sees the other port's own reflection.
    plane.centre_unstable = std::abs(port.seen_at_centre) > 1;
    const bool centre_inside = std::abs(circle.center) < circle.radius;
    plane.inside_unstable = centre_inside == plane.centre_unstable;
}

// The circle of a gain level: g the gain over |S21|^2; `two_k_loop` is
// 2 K |S12 S21| = 1 - |S11|^2 - |S22|^2 + |Delta|^2.
std::optional<Circle> gain_circle(double db, const BandPoint& p, const Port& port, const Complex& delta, double loop,
                                  double two_k_loop) {
    const double g = std::pow(10.0, db / 10) / std::norm(p.s21);
    const double den = 1 + g * (std::norm(port.own) - std::norm(delta));
    const double radicand = 1 - two_k_loop * g + loop * loop * g * g;
    if (!std::isfinite(g) || den == 0 || !(radicand >= 0)) return std::nullopt;
    const Circle c{g * std::conj(port.c) / den, std::sqrt(radicand) / std::fabs(den)};
    if (!std::isfinite(std::abs(c.center)) || !std::isfinite(c.radius)) return std::nullopt;
    return c;
}

// (B - sqrt(B^2 - 4 |C|^2)) / (2 C), the root inside the unit circle.
std::optional<Complex> match_point(double b, const Complex& c) {
    if (c == Complex(0)) return Complex(0);
    const double root = std::sqrt(std::max(0.0, b * b - 4 * std::norm(c)));
    const Complex m = (b >= 0 ? b - root : b + root) / (2.0 * c);
    if (!std::isfinite(m.real()) || !std::isfinite(m.imag())) return std::nullopt;
    return m;
}

std::vector<Level> noise_levels(const NoiseParameters& n, const std::vector<double>& wanted, Complex& gamma_opt) {
    gamma_opt = std::polar(n.gopt_mag, n.gopt_deg * 3.14159265358979323846 / 180);
    std::vector<double> dbs = wanted;
    if (dbs.empty()) dbs = {n.nfmin_db + 0.25, n.nfmin_db + 0.5, n.nfmin_db + 1, n.nfmin_db + 2};
    const double fmin = std::pow(10.0, n.nfmin_db / 10), rn = n.rn_ohm / 50;
    std::vector<Level> levels;
    for (double db : dbs) {
        Level level{db, std::nullopt};
        const double f = std::pow(10.0, db / 10);
        const double big_n = (f - fmin) / (4 * rn) * std::norm(1.0 + gamma_opt);
        const double radicand = big_n * (big_n + 1 - n.gopt_mag * n.gopt_mag);
        if (f >= fmin && rn > 0 && std::isfinite(big_n) && radicand >= 0)
            level.circle = Circle{gamma_opt / (1 + big_n), std::sqrt(radicand) / (1 + big_n)};
        levels.push_back(level);
    }
    return levels;
}

}  // namespace

ChartAnalysis analyse_chart(const BandSource& source, const ChartRequest& request) {
    ChartAnalysis a;
    const BandPoint p = *point_at(source.points, request.freq_hz);
    const auto noise = noise_at(source.noise, request.freq_hz);
    a.values = analyse_point(p, noise);
    const Complex delta = p.s11 * p.s22 - p.s12 * p.s21;
    const double loop = std::abs(p.s12 * p.s21);
    const double two_k_loop = 1 - std::norm(p.s11) - std::norm(p.s22) + std::norm(delta);
    const Port src{p.s22, p.s11, p.s11 - delta * std::conj(p.s22)};
    const Port load{p.s11, p.s22, p.s22 - delta * std::conj(p.s11)};
    stability_circle(src, delta, loop, a.source);
    stability_circle(load, delta, loop, a.load);
    a.gain_from_mag = a.values.stable && a.values.mag_db.has_value();
    const std::optional<double> top = a.gain_from_mag ? a.values.mag_db : a.values.msg_db;
    std::vector<double> dbs = request.gain_db;
    if (dbs.empty() && top) dbs = {*top - 1, *top - 2, *top - 3};
    for (double db : dbs) {
        // Above MAG the formula has circles again, but no termination of a
        // stable device reaches those gains.
        const bool reachable = !(a.values.stable && a.values.mag_db && db > *a.values.mag_db);
        a.source.gain.push_back({db, reachable ? gain_circle(db, p, src, delta, loop, two_k_loop) : std::nullopt});
        a.load.gain.push_back({db, reachable ? gain_circle(db, p, load, delta, loop, two_k_loop) : std::nullopt});
    }
    if (a.values.stable) {
        a.source.match = match_point(1 + std::norm(p.s11) - std::norm(p.s22) - std::norm(delta), src.c);
        a.load.match = match_point(1 + std::norm(p.s22) - std::norm(p.s11) - std::norm(delta), load.c);
    }
    if (noise) {
        Complex g;
        a.noise = noise_levels(*noise, request.nf_db, g);
        a.gamma_opt = g;
    }
    return a;
}

}  // namespace kestrel::band
