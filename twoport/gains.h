#pragma once
// Power gains of a two-port between given terminations (linear ratios, not dB).
// The source's and load's Γ are referred to the same real z0 as S.

#include "twoport/reflection.h"

#include <complex>

namespace twoport {

// Transducer gain: power into the load over the power the source has available.
inline double gt(const Mat2& s, Complex gamma_s, Complex gamma_l) {
  const Complex d = (1.0 - s.m11 * gamma_s) * (1.0 - s.m22 * gamma_l) -
                    s.m12 * s.m21 * gamma_s * gamma_l;
  return std::norm(s.m21) * (1.0 - std::norm(gamma_s)) * (1.0 - std::norm(gamma_l)) /
         std::norm(d);
}

// Available gain: the power available at port 2 over that available from the source.
inline double ga(const Mat2& s, Complex gamma_s) {
  return std::norm(s.m21) * (1.0 - std::norm(gamma_s)) /
         (std::norm(1.0 - s.m11 * gamma_s) * (1.0 - std::norm(gamma_out(s, gamma_s))));
}

// Operating (power) gain: power into the load over the power into port 1.
inline double gp(const Mat2& s, Complex gamma_l) {
  return std::norm(s.m21) * (1.0 - std::norm(gamma_l)) /
         (std::norm(1.0 - s.m22 * gamma_l) * (1.0 - std::norm(gamma_in(s, gamma_l))));
}

}  // namespace twoport
