#pragma once
// Stability figures of a two-port from its S-parameters (any real reference).

#include "twoport/mat2.h"

#include <cmath>
#include <complex>

namespace twoport {

// Δ = S11 S22 - S12 S21.
inline Complex delta(const Mat2& s) { return determinant(s); }

// Rollett's K = (1 - |S11|^2 - |S22|^2 + |Δ|^2) / (2 |S12 S21|); infinite when S12 S21 = 0.
inline double rollett_k(const Mat2& s) {
  return (1.0 - std::norm(s.m11) - std::norm(s.m22) + std::norm(delta(s))) /
         (2.0 * std::abs(s.m12 * s.m21));
}

// μ (Edwards and Sinsky), the load side: the distance from the centre of the
// ΓL chart to the nearest ΓL that makes |Γin| = 1. μ > 1 alone is
// unconditional stability.
inline double mu(const Mat2& s) {
  return (1.0 - std::norm(s.m11)) /
         (std::abs(s.m22 - delta(s) * std::conj(s.m11)) + std::abs(s.m12 * s.m21));
}

// μ′, the source side: the same on the ΓS chart (|Γout| = 1).
inline double mu_prime(const Mat2& s) {
  return (1.0 - std::norm(s.m22)) /
         (std::abs(s.m11 - delta(s) * std::conj(s.m22)) + std::abs(s.m12 * s.m21));
}

}  // namespace twoport
