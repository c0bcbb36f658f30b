#include "lines/microstrip.h"

#include <cmath>
#include <numbers>

#include "lines/dispersion.h"
#include "lines/line_loss.h"
#include "lines/quasi_static.h"
#include "lines/wave.h"
#include "twoport/convert.h"

namespace lines {

LineAt line_at(const Substrate& s, double w, double f_hz) {
    LineAt r;
    r.f_hz = f_hz;
    const Permittivity p = permittivity_at(s, f_hz);
    const double u = w / s.h;
    const QuasiStatic q = quasi_static(u, s.t / s.h, p.er);
    r.z0_static = q.z0;
    r.eeff_static = q.eeff;
    const double fn = f_hz * 1e-9 * s.h * 1e3;
    r.eeff = eeff_at(u, p.er, q.eeff, fn);
    r.z0 = z0_at(u, p.er, q.eeff, r.eeff, q.z0, fn);
    r.alpha_c = conductor_loss(r.z0, w, s.rho, s.t, s.rough, f_hz);
    r.alpha_d = dielectric_loss(p.er, r.eeff, p.tand, f_hz);
    const double omega = 2 * std::numbers::pi * f_hz;
    r.beta = omega * std::sqrt(r.eeff) / C0;
    // R' = 2 Z0 alpha_c and G' = 2 alpha_d / Z0 make alpha_c and alpha_d the
    // low-loss attenuations; L' C' gives beta, L' / C' gives Z0.
    const double l = r.z0 * std::sqrt(r.eeff) / C0, c = std::sqrt(r.eeff) / (r.z0 * C0);
    const std::complex<double> series(2 * r.z0 * r.alpha_c, omega * l), shunt(2 * r.alpha_d / r.z0, omega * c);
    r.zc = std::sqrt(series / shunt);
    r.gamma = std::sqrt(series * shunt);
    return r;
}

twoport::Mat2 line_abcd(const LineAt& line, double len) {
    const std::complex<double> g = line.gamma * len;
    const std::complex<double> ch = std::cosh(g), sh = std::sinh(g);
    return {ch, line.zc * sh, sh / line.zc, ch};
}

twoport::Mat2 line_s(const LineAt& line, double len) {
    const twoport::Mat2 s = twoport::abcd_to_s(line_abcd(line, len));
    return {s.m11, s.m21, s.m21, s.m11};
}

twoport::Mat2 line_s(const Substrate& s, double w, double len, double f_hz) { return line_s(line_at(s, w, f_hz), len); }

}  // namespace lines
