#include "design/quick_chain.h"

#include <algorithm>
#include <cmath>

#include "twoport/lane_figures.h"

namespace design {

namespace {

using twoport::ComplexLanes;
using twoport::LANES;
using twoport::RealLanes;

// A part without loss alone in its branch: a step of its two numbers.
bool lossless_alone(const Element& e) { return e.count == 1 && e.parts[0].esr == 0; }

}  // namespace

QuickChain::QuickChain(const Schematic& schematic, const std::vector<DevicePoint>& band, std::size_t f_index) {
    for (std::size_t i = 0; i < band.size(); ++i) {
        if (!(band[i].omega > 0)) continue;
        if (i == f_index) f_at_ = points_.size();
        points_.push_back(&band[i]);
        inverse_omega_.push_back(1 / band[i].omega);
    }
    chains_.resize(points_.size());
    const std::size_t at = schematic.device_at();
    for (std::size_t i = 0; i <= schematic.elements.size(); ++i) {
        if (i == at) steps_.push_back({});
        if (i == schematic.elements.size()) break;
        const Element& e = schematic.elements[i];
        const bool in_series = e.connection == Connection::series;
        Step s;
        s.connection = e.connection, s.branch = e.branch, s.count = e.count;
        if (!lossless_alone(e)) s.op = Op::element;
        else if (e.parts[0].kind == Kind::R) s.op = in_series ? Op::series_resistance : Op::shunt_conductance;
        else s.op = in_series ? Op::series_reactance : Op::shunt_susceptance;
        for (std::size_t n = 0; n < s.parts.size(); ++n) s.parts[n].kind = e.parts[n].kind;
        steps_.push_back(s);
    }
    for (std::size_t j = 0; j < LANES; ++j) load(j, schematic);
}

bool QuickChain::takes(const Schematic& schematic) {
    for (const Element& e : schematic.elements) {
        // A line: the cascade's own element two-port.
        if (e.line) return false;
        for (int n = 0; n < e.count; ++n) {
            const Part& p = e.parts[static_cast<std::size_t>(n)];
            const double v = p.value;
            if (!(v > 0 && std::isfinite(v) && 1 / v > 0 && std::isfinite(1 / v) && std::isfinite(p.esr))) return false;
            // A bought part's model or measured data: the cascade's own element two-port.
            if (p.esl != 0 || p.cp != 0 || p.measured) return false;
        }
    }
    return true;
}

void QuickChain::load(std::size_t lane, const Schematic& schematic) {
    const std::size_t at = schematic.device_at();
    for (std::size_t i = 0, k = 0; i < schematic.elements.size(); ++i, ++k) {
        if (i == at) ++k;  // the transistor's step
        const Element& e = schematic.elements[i];
        Step& s = steps_[k];
        const double v = e.parts[0].value;
        if (s.op == Op::element) {
            for (std::size_t n = 0; n < s.parts.size(); ++n) s.parts[n].value[lane] = e.parts[n].value, s.parts[n].esr[lane] = e.parts[n].esr;
        } else if (e.parts[0].kind == Kind::R) {
            s.per_omega[lane] = s.op == Op::series_resistance ? v : 1 / v;
        } else {
            // Series: omega L or -(1 / C) / omega; shunt: omega C or -(1 / L) / omega.
            const bool per_omega = (e.parts[0].kind == Kind::L) == (s.op == Op::series_reactance);
            s.per_omega[lane] = per_omega ? v : 0;
            s.per_inverse_omega[lane] = per_omega ? 0 : -1 / v;
        }
    }
}

namespace {

// A part's impedance as part_impedance gives it, every lane at once.
ComplexLanes impedance(Kind kind, const RealLanes& value, const RealLanes& esr, double omega) {
    ComplexLanes z;
    if (kind == Kind::R) return z.re = value, z;
    z.re = esr;
    if (kind == Kind::L)
        for (std::size_t j = 0; j < LANES; ++j) z.im[j] = omega * value[j];
    else
        for (std::size_t j = 0; j < LANES; ++j) z.im[j] = -1 / (omega * value[j]);
    return z;
}

}  // namespace

ComplexLanes QuickChain::element_impedance(const Step& s, double omega) {
    ComplexLanes z = impedance(s.parts[0].kind, s.parts[0].value, s.parts[0].esr, omega);
    if (s.count == 1) return z;
    const ComplexLanes z2 = impedance(s.parts[1].kind, s.parts[1].value, s.parts[1].esr, omega);
    if (s.branch == Branch::in_parallel) return z * z2 * twoport::plain_reciprocal(z + z2);
    z = z + z2;
    if (s.count == 3) z = z + impedance(s.parts[2].kind, s.parts[2].value, s.parts[2].esr, omega);
    return z;
}

// Every lane's chain at every frequency, a step at a time: the chain
// times [[1, z], [0, 1]] for a step in series, [[1, 0], [y, 1]] in shunt.
void QuickChain::walk() {
    chains_.assign(chains_.size(), twoport::broadcast(twoport::identity()));
    const std::size_t count = chains_.size();
    for (const Step& s : steps_) {
        const RealLanes &a = s.per_omega, &b = s.per_inverse_omega;
        switch (s.op) {
        case Op::device:
            for (std::size_t i = 0; i < count; ++i) chains_[i] = chains_[i] * points_[i]->device.abcd;
            break;
        case Op::series_reactance:
        case Op::shunt_susceptance:
            for (std::size_t i = 0; i < count; ++i) {
                twoport::Mat2Lanes& c = chains_[i];
                const double w = points_[i]->omega, inverse_w = inverse_omega_[i];
                RealLanes x;
                for (std::size_t j = 0; j < LANES; ++j) x[j] = a[j] * w + b[j] * inverse_w;
                if (s.op == Op::series_reactance) add_j_times(c.m12, x, c.m11), add_j_times(c.m22, x, c.m21);
                else add_j_times(c.m11, x, c.m12), add_j_times(c.m21, x, c.m22);
            }
            break;
        case Op::series_resistance:
            for (twoport::Mat2Lanes& c : chains_) add_times(c.m12, a, c.m11), add_times(c.m22, a, c.m21);
            break;
        case Op::shunt_conductance:
            for (twoport::Mat2Lanes& c : chains_) add_times(c.m11, a, c.m12), add_times(c.m21, a, c.m22);
            break;
        case Op::element:
            for (std::size_t i = 0; i < count; ++i) {
                twoport::Mat2Lanes& c = chains_[i];
                const ComplexLanes z = element_impedance(s, points_[i]->omega);
                if (s.connection == Connection::series) {
                    c.m12 = c.m12 + c.m11 * z, c.m22 = c.m22 + c.m21 * z;
                } else {
                    const ComplexLanes y = twoport::plain_reciprocal(z);
                    c.m11 = c.m11 + c.m12 * y, c.m21 = c.m21 + c.m22 * y;
                }
            }
            break;
        }
    }
}

QuickChain::Across QuickChain::across() {
    walk();
    Across r;
    r.mu_min.fill(INFINITY), r.mu_prime_min.fill(INFINITY);
    for (std::size_t i = 0; i < chains_.size(); ++i) {
        const twoport::Mat2Lanes s = twoport::abcd_to_s_plain(chains_[i]);
        const twoport::MuLanes m = twoport::mu_pair_plain(s);
        for (std::size_t j = 0; j < LANES; ++j) {
            // NaN stays: std::min(NaN, x) is NaN.
            r.mu_min[j] = std::isnan(m.mu[j]) ? NAN : std::min(r.mu_min[j], m.mu[j]);
            r.mu_prime_min[j] = std::isnan(m.mu_prime[j]) ? NAN : std::min(r.mu_prime_min[j], m.mu_prime[j]);
        }
        if (i == f_at_) r.s_at_f = s;
    }
    return r;
}

}  // namespace design
