#pragma once
// A three-terminal device with an impedance in its common lead (series
// feedback, degeneration): the lead's current is I1 + I2 and its voltage
// adds to both ports', so Z' = Z + z [[1, 1], [1, 1]], and the thermal
// noise voltage of Re z, one source seen at both open ports, adds
// (t / T0) Re z [[1, 1], [1, 1]] to CZ. Needs the device's Z (C != 0).

#include "twoport/noisy_twoport.h"

namespace twoport {

// CZ from CA of the same two-port with chain matrix abcd: the inverse of
// ca_from_cz, T^-1 CA T^-H, T^-1 = [[1, -A / C], [0, -1 / C]].
inline Mat2 cz_from_ca(const Mat2& ca, const Mat2& abcd) {
  const Complex k = 1.0 / abcd.m21;
  const Mat2 t{1.0, -abcd.m11 * k, 0.0, -k};
  return t * ca * conj_transpose(t);
}

inline NoisyTwoPort series_feedback(const NoisyTwoPort& device, Complex z, double t = T0) {
  const Mat2 ones{1.0, 1.0, 1.0, 1.0};
  const Mat2 zf = abcd_to_z(device.abcd) + z * ones;
  const Mat2 cz = cz_from_ca(device.ca, device.abcd) + ((t / T0) * z.real()) * ones;
  const Mat2 abcd = z_to_abcd(zf);
  return {abcd, ca_from_cz(cz, abcd)};
}

}  // namespace twoport
