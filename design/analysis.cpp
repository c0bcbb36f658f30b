#include "design/analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "twoport/decibel.h"
#include "twoport/stability.h"
#include "numeric/constants.h"

namespace design {

std::vector<DevicePoint> prepare_band(const BandInput& band) {
    std::vector<DevicePoint> points;
    points.reserve(band.freq_hz.size());
    for (std::size_t i = 0; i < band.freq_hz.size(); ++i) {
        DevicePoint p;
        p.freq_hz = band.freq_hz[i];
        p.omega = 2 * numeric::PI_DOUBLE * p.freq_hz;
        p.has_noise = band.noise[i].has_value();
        p.device = p.has_noise ? twoport::noisy_device(band.s[i], *band.noise[i])
                               : twoport::noiseless(twoport::s_to_abcd(band.s[i]));
        points.push_back(p);
    }
    return points;
}

twoport::NoisyTwoPort cascade_at(const Schematic& schematic, const DevicePoint& point) {
    twoport::NoisyTwoPort chain;  // a through
    const std::size_t at = schematic.device_at();
    for (std::size_t i = 0; i < schematic.elements.size(); ++i) {
        if (i == at) chain = twoport::cascade(chain, point.device);
        chain = twoport::cascade(chain, element_twoport(schematic.elements[i], point.omega));
    }
    if (at == schematic.elements.size()) chain = twoport::cascade(chain, point.device);
    return chain;
}

double lowest_mu(const twoport::Mat2& s) { return std::min(twoport::mu(s), twoport::mu_prime(s)); }

PointResponse respond(const Schematic& schematic, const DevicePoint& point) {
    const twoport::NoisyTwoPort chain = cascade_at(schematic, point);
    PointResponse r;
    r.freq_hz = point.freq_hz;
    r.s = twoport::s_params(chain);
    r.mu = twoport::mu(r.s);
    r.mu_prime = twoport::mu_prime(r.s);
    r.k = twoport::rollett_k(r.s);
    r.stable = r.mu > 1 && r.mu_prime > 1;
    if (point.has_noise) {
        r.nf_db = twoport::power_db(twoport::noise_factor_zs(chain));
        r.noise = twoport::noise_params(chain);
    }
    return r;
}

std::vector<PointResponse> respond(const Schematic& schematic, const std::vector<DevicePoint>& band) {
    std::vector<PointResponse> rows;
    rows.reserve(band.size());
    for (const DevicePoint& p : band) rows.push_back(respond(schematic, p));
    return rows;
}

std::vector<DevicePoint> worst_first(const std::vector<DevicePoint>& band) {
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t i = 0; i < band.size(); ++i) {
        const double m = lowest_mu(twoport::s_params(band[i].device));
        order.emplace_back(std::isnan(m) ? -INFINITY : m, i);
    }
    std::stable_sort(order.begin(), order.end());
    std::vector<DevicePoint> out;
    out.reserve(band.size());
    for (const auto& o : order) out.push_back(band[o.second]);
    return out;
}

bool meets_margin(double mu, double margin) { return margin > 0 ? mu >= 1 + margin : mu > 1; }

bool stable_across(const Schematic& schematic, const std::vector<DevicePoint>& band, double margin) {
    for (const DevicePoint& p : band)
        if (!meets_margin(lowest_mu(twoport::s_params(cascade_at(schematic, p))), margin)) return false;
    return true;
}

}  // namespace design
