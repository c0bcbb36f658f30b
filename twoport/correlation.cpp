#include "twoport/correlation.h"

#include "twoport/convert.h"

#include <algorithm>
#include <cmath>

namespace twoport {

// Rn = CA11, Bopt = Im CA12 / Rn, Gopt = sqrt(CA22 / Rn - Bopt^2),
// Fmin = 1 + 2 (Re CA12 + Rn Gopt).
NoiseParams noise_from_ca(const Mat2& ca, double z0) {
  const double rn = ca.m11.real();
  if (!(rn > 0.0)) {
    const Complex gamma_opt = ca.m22.real() > 0.0 ? Complex(-1.0) : Complex(0.0);
    return {1.0 + 2.0 * ca.m12.real(), gamma_opt, 0.0};
  }
  const double bopt = ca.m12.imag() / rn;
  // Rounding can take a physical matrix a hair below zero here.
  const double gopt = std::sqrt(std::max(0.0, ca.m22.real() / rn - bopt * bopt));
  return {1.0 + 2.0 * (ca.m12.real() + rn * gopt), y_to_gamma({gopt, bopt}, z0), rn};
}

// Y needs B != 0 and Z needs C != 0; |B| / 50 against 50 |C| picks the one
// further from its singularity.
Mat2 passive_ca(const Mat2& abcd, double t) {
  const double b = std::abs(abcd.m12) / 50.0;
  const double c = std::abs(abcd.m21) * 50.0;
  if (b == 0.0 && c == 0.0) return {};
  if (b >= c) return ca_from_cy(passive_cy(abcd_to_y(abcd), t), abcd);
  return ca_from_cz(passive_cz(abcd_to_z(abcd), t), abcd);
}

}  // namespace twoport
