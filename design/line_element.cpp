#include "design/line_element.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "lines/microstrip.h"
#include "lines/open_end.h"
#include "lines/via.h"
#include "lines/wave.h"
#include "twoport/convert.h"
#include "twoport/correlation.h"

namespace design {
namespace {

// The line formulas need a frequency above 0 Hz; at 1 Hz a line of a board
// is a through, an open stub open and a shorted one a short, to many digits.
double hz_of(double omega) { return std::max(omega / (2 * std::numbers::pi), 1.0); }

}  // namespace

double Line::via_l() const { return lines::via_inductance(substrate.h, VIA_RADIUS_M); }

double line_z0_at_f(const Line& line) { return lines::line_at(line.substrate, line.width, line.f_hz).z0; }

double line_delay_at_f(const Line& line) {
    return line.length * std::sqrt(lines::line_at(line.substrate, line.width, line.f_hz).eeff) / lines::C0;
}

std::complex<double> stub_impedance(const Line& line, double omega) {
    const double f = hz_of(omega);
    const lines::LineAt at = lines::line_at(line.substrate, line.width, f);
    if (line.end == LineEnd::open) {
        const double u = line.width / line.substrate.h;
        const double er = lines::permittivity_at(line.substrate, f).er;
        const double extension = lines::open_end_kjk(u, er, at.eeff_static) * line.substrate.h;
        return at.zc / std::tanh(at.gamma * (line.length + extension));
    }
    // The via at the far end as the load of the line.
    const std::complex<double> zv(0, 2 * std::numbers::pi * f * line.via_l());
    const std::complex<double> t = std::tanh(at.gamma * line.length);
    return at.zc * (zv + at.zc * t) / (at.zc + zv * t);
}

twoport::NoisyTwoPort line_twoport(const Line& line, double omega) {
    if (line.end != LineEnd::through) return twoport::shunt_element(1.0 / stub_impedance(line, omega));
    const twoport::Mat2 abcd = lines::line_abcd(lines::line_at(line.substrate, line.width, hz_of(omega)), line.length);
    return {abcd, twoport::passive_ca(abcd)};
}

std::vector<std::complex<double>> line_admittance(const Line& line, double omega) {
    if (line.end != LineEnd::through) return {1.0 / stub_impedance(line, omega)};
    const twoport::Mat2 abcd = lines::line_abcd(lines::line_at(line.substrate, line.width, hz_of(omega)), line.length);
    const twoport::Mat2 y = twoport::abcd_to_y(abcd);
    return {y.m11, y.m12, y.m21, y.m22};
}

}  // namespace design
