#include "design/analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "twoport/decibel.h"
#include "twoport/plain_complex.h"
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

namespace {

using twoport::Mat2;

// A part's impedance as part_impedance gives it, here where the loop inlines it.
Complex impedance(const Part& p, double omega) {
    if (p.esl != 0 || p.cp != 0 || p.measured) return part_impedance(p, omega);
    if (p.kind == Kind::R) return p.value;
    return {p.esr, p.kind == Kind::L ? omega * p.value : -1 / (omega * p.value)};
}

Complex element_impedance(const Element& e, double omega) {
    const Complex z = impedance(e.parts[0], omega);
    if (e.count != 2) return z;
    const Complex z2 = impedance(e.parts[1], omega);
    return e.branch == Branch::in_parallel ? z * z2 * twoport::plain_reciprocal(z + z2) : z + z2;
}

// to + j x times `of`, without the library's care for infinities.
void add_j_times(Complex& to, double x, const Complex& of) { to = {to.real() - x * of.imag(), to.imag() + x * of.real()}; }

// Chain times [[1, z], [0, 1]] (series) or [[1, 0], [y, 1]] (shunt).
void series(Mat2& c, const Complex& z) {
    c.m12 += c.m11 * z;
    c.m22 += c.m21 * z;
}
void shunt(Mat2& c, const Complex& y) {
    c.m11 += c.m12 * y;
    c.m21 += c.m22 * y;
}

// A lossless or resistive part alone in its branch: positive and finite,
// so that its step's numbers are.
bool plain_part(const Element& e) {
    const Part& p = e.parts[0];
    return e.count == 1 && p.esr == 0 && p.esl == 0 && p.cp == 0 && !p.measured && p.value > 0 && 1 / p.value > 0 && std::isfinite(1 / p.value) &&
           std::isfinite(p.value);
}

}  // namespace

void QuickChain::load(const Schematic& schematic) {
    steps_.clear();
    const std::size_t at = schematic.device_at();
    for (std::size_t i = 0; i <= schematic.elements.size(); ++i) {
        if (i == at) steps_.push_back({Op::device});
        if (i == schematic.elements.size()) break;
        const Element& e = schematic.elements[i];
        const bool in_series = e.connection == Connection::series;
        const double v = e.parts[0].value;
        if (!plain_part(e)) {
            steps_.push_back({Op::element, 0, 0, &e});
        } else if (e.parts[0].kind == Kind::R) {
            steps_.push_back({in_series ? Op::series_resistance : Op::shunt_conductance, in_series ? v : 1 / v});
        } else {
            // Series: omega L or -(1 / C) / omega; shunt: omega C or -(1 / L) / omega.
            const bool per_omega = (e.parts[0].kind == Kind::L) == in_series;
            steps_.push_back({in_series ? Op::series_reactance : Op::shunt_susceptance, per_omega ? v : 0,
                              per_omega ? 0 : -1 / v});
        }
    }
}

Mat2 QuickChain::at(const DevicePoint& point) const {
    Mat2 c = twoport::identity();
    const double w = point.omega, inverse_w = 1 / w;
    for (const Step& s : steps_) {
        const double x = s.per_omega * w + s.per_inverse_omega * inverse_w;
        switch (s.op) {
        case Op::device: c = c * point.device.abcd; break;
        case Op::series_reactance: add_j_times(c.m12, x, c.m11), add_j_times(c.m22, x, c.m21); break;
        case Op::shunt_susceptance: add_j_times(c.m11, x, c.m12), add_j_times(c.m21, x, c.m22); break;
        case Op::series_resistance: c.m12 += s.per_omega * c.m11, c.m22 += s.per_omega * c.m21; break;
        case Op::shunt_conductance: c.m11 += s.per_omega * c.m12, c.m21 += s.per_omega * c.m22; break;
        case Op::element: {
            const Complex z = element_impedance(*s.element, w);
            if (s.element->connection == Connection::series) series(c, z);
            else shunt(c, twoport::plain_reciprocal(z));
            break;
        }
        }
    }
    return c;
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
