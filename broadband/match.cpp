#include "broadband/match.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"

namespace broadband {
namespace {

constexpr double GRID_TWO_PI = 2 * numeric::PI_DOUBLE;

std::vector<LoadSample> band_grid(const std::vector<LoadSample>& load, double w1, double w2) {
    std::vector<LoadSample> grid;
    for (int i = 0; i < GRID_POINTS; ++i) {
        const double w = w1 + (w2 - w1) * i / (GRID_POINTS - 1);
        grid.push_back({w, load_at(load, w)});
    }
    return grid;
}

Figures figures(const Ladder& ladder, const std::vector<LoadSample>& grid, const Losses& losses) {
    return {worst_reflection(ladder, grid, losses), worst_shortfall(ladder, grid, losses)};
}

}  // namespace

double Figures::return_loss_db() const { return -20 * std::log10(worst); }
double Figures::mismatch_loss_db() const { return -10 * std::log10(1 - worst * worst); }
double Figures::loss_db() const { return -10 * std::log10(1 - shortfall); }

std::complex<double> load_at(const std::vector<LoadSample>& load, double omega) {
    const auto above = std::lower_bound(load.begin(), load.end(), omega,
                                        [](const LoadSample& s, double w) { return s.omega < w; });
    if (above == load.begin()) return load.front().z;
    if (above == load.end()) return load.back().z;
    const LoadSample &hi = *above, &lo = *(above - 1);
    const auto gamma = [](std::complex<double> z) { return (z - PORT_OHMS) / (z + PORT_OHMS); };
    const double t = (omega - lo.omega) / (hi.omega - lo.omega);
    const std::complex<double> g = gamma(lo.z) + t * (gamma(hi.z) - gamma(lo.z));
    return PORT_OHMS * (1.0 + g) / (1.0 - g);
}

MatchOutcome match_load(const MatchRequest& request) {
    Match m;
    m.band = {GRID_TWO_PI * request.f1_hz, GRID_TWO_PI * request.f2_hz, wants_bandpass(request.f1_hz, request.f2_hz)};
    m.grid = band_grid(request.load, m.band.omega1, m.band.omega2);
    const auto fit = fit_load(m.grid, m.band.bandpass, m.band.centre());
    if (!fit) return {std::nullopt, "the load fits none of the forms R with C across it, R with L in series"};
    m.fit = *fit;
    m.bound = bode_fano_gamma(band_decrement(m.fit, m.band));
    m.synthesis = synthesise(m.fit, m.band, request.parts);
    m.exact = refine(m.synthesis.ladder, m.grid);
    m.exact_figures = figures(m.exact, m.grid, {});
    m.built = request.series ? snap(m.exact, m.grid, request.losses, *request.series) : m.exact;
    m.built_figures = figures(m.built, m.grid, request.losses);
    return {std::move(m), ""};
}

}  // namespace broadband
