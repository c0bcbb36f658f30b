#pragma once
// Noise correlation matrices (Hillbrand and Russer) of linear two-ports.
//
// Normalisation: every correlation matrix here is divided by 2 k T0 (T0 =
// 290 K, noise.h), per unit bandwidth. So a resistor R at temperature T has
// CZ = (T / T0) R: its noise voltage has <|v|^2> = 4 k T R = 2 * (2 k T0) * CZ
// one-sided.
//
// The chain (ABCD) form CA describes a noise voltage v in series and a noise
// current i in shunt ahead of the noiseless two-port:
// CA = [[<v v*>, <v i*>], [<i v*>, <i i*>]] / (2 k T0); CA11 in ohms, CA22 in
// siemens. The admittance form CY holds the noise currents at the shorted
// ports, the impedance form CZ the noise voltages at the open ports.
//
// All inline: the design side works these in its inner loops.

#include "twoport/mat2.h"
#include "twoport/noise.h"
#include "twoport/reflection.h"

#include <cmath>

namespace twoport {

// CA from the noise parameters (Γopt against z0):
// [[Rn, (Fmin - 1) / 2 - Rn Yopt*], [(Fmin - 1) / 2 - Rn Yopt, Rn |Yopt|^2]].
inline Mat2 ca_from_noise(const NoiseParams& n, double z0 = 50.0) {
  const Complex yopt = gamma_to_y(n.gamma_opt, z0);
  const Complex c12 = 0.5 * (n.fmin - 1.0) - n.rn * std::conj(yopt);
  return {n.rn, c12, std::conj(c12), n.rn * std::norm(yopt)};
}

// The noise parameters of CA (Γopt against z0). Where CA11 = 0 there is no
// finite Yopt: Γopt is -1 (a short) when CA22 > 0, else 0.
NoiseParams noise_from_ca(const Mat2& ca, double z0 = 50.0);

// F from a source impedance zs (Re zs > 0):
// 1 + (CA11 + 2 Re(zs* CA12) + |zs|^2 CA22) / Re zs.
inline double noise_factor_zs(const Mat2& ca, Complex zs) {
  const double n = ca.m11.real() + 2.0 * (std::conj(zs) * ca.m12).real() +
                   std::norm(zs) * ca.m22.real();
  return 1.0 + n / zs.real();
}

// CA from CY of the same two-port with chain matrix abcd: T CY T^H, T = [[0, B], [1, D]].
inline Mat2 ca_from_cy(const Mat2& cy, const Mat2& abcd) {
  const Mat2 t{0.0, abcd.m12, 1.0, abcd.m22};
  return t * cy * conj_transpose(t);
}

// CA from CZ of the same two-port with chain matrix abcd: T CZ T^H, T = [[1, -A], [0, -C]].
inline Mat2 ca_from_cz(const Mat2& cz, const Mat2& abcd) {
  const Mat2 t{1.0, -abcd.m11, 0.0, -abcd.m21};
  return t * cz * conj_transpose(t);
}

// CY from CA of the same two-port with admittance matrix y: T CA T^H,
// T = [[-Y11, 1], [-Y21, 0]] (the currents at the shorted ports of a noise
// voltage v and current i ahead of the noiseless Y: i1 = i - Y11 v,
// i2 = -Y21 v).
inline Mat2 cy_from_ca(const Mat2& ca, const Mat2& y) {
  const Mat2 t{-y.m11, 1.0, -y.m21, 0.0};
  return t * ca * conj_transpose(t);
}

// Thermal noise of a passive network at temperature t (kelvin), from its Y
// matrix: CY = (t / T0) (Y + Y^H) / 2.
inline Mat2 passive_cy(const Mat2& y, double t = T0) { return (t / T0) * hermitian_part(y); }

// The same from its Z matrix: CZ = (t / T0) (Z + Z^H) / 2.
inline Mat2 passive_cz(const Mat2& z, double t = T0) { return (t / T0) * hermitian_part(z); }

// CA of a passive network given by its chain matrix, through whichever of Y
// (needs B != 0) and Z (needs C != 0) is better conditioned; zero for a
// network with B = C = 0 (a through, an ideal transformer: lossless).
Mat2 passive_ca(const Mat2& abcd, double t = T0);

}  // namespace twoport
