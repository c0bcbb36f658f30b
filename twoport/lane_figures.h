#pragma once
// The figures a tolerance run asks of every chain, lane by lane (lanes.h):
// S from the chain matrix (convert.h's abcd_to_s) by the plain reciprocal,
// and μ, μ′ (stability.h) with their magnitudes by the plain root. Each
// lane's figures are the scalar formulas' in the same order of operations.

#include "twoport/convert.h"
#include "twoport/lanes.h"

namespace twoport {

inline ComplexLanes determinant(const Mat2Lanes& x) { return x.m11 * x.m22 - x.m12 * x.m21; }

inline Mat2Lanes abcd_to_s_plain(const Mat2Lanes& t, double z0 = Z0) {
  const ComplexLanes b = t.m12 / z0, c = t.m21 * z0;
  const ComplexLanes k = plain_reciprocal(t.m11 + b + c + t.m22);
  return {k * (t.m11 + b - c - t.m22), k * 2.0 * determinant(t), k * 2.0, k * (t.m22 + b - c - t.m11)};
}

struct MuLanes {
  RealLanes mu, mu_prime;
};

inline MuLanes mu_pair_plain(const Mat2Lanes& s) {
  const ComplexLanes d = determinant(s);
  const RealLanes p = plain_abs(s.m12 * s.m21);
  const RealLanes load = plain_abs(s.m22 - d * conj(s.m11)), source = plain_abs(s.m11 - d * conj(s.m22));
  const RealLanes n11 = norm(s.m11), n22 = norm(s.m22);
  MuLanes m;
  for (std::size_t j = 0; j < LANES; ++j) {
    m.mu[j] = (1.0 - n11[j]) / (load[j] + p[j]);
    m.mu_prime[j] = (1.0 - n22[j]) / (source[j] + p[j]);
  }
  return m;
}

}  // namespace twoport
