#pragma once
// The unilateral approximation: a two-port taken as if S12 were 0. Its gain
// between given terminations, and the figure of merit U that says how far
// the true gain may lie from it (linear ratios, not dB).

#include "twoport/mat2.h"

#include <cmath>
#include <complex>

namespace twoport {

// The source's share of the unilateral gain: (1 - |ΓS|^2) / |1 - S11 ΓS|^2,
// at most 1 / (1 - |S11|^2), reached at ΓS = S11*.
inline double unilateral_source_gain(const Mat2& s, Complex gamma_s) {
  return (1.0 - std::norm(gamma_s)) / std::norm(1.0 - s.m11 * gamma_s);
}

// The load's share: (1 - |ΓL|^2) / |1 - S22 ΓL|^2.
inline double unilateral_load_gain(const Mat2& s, Complex gamma_l) {
  return (1.0 - std::norm(gamma_l)) / std::norm(1.0 - s.m22 * gamma_l);
}

// GTU = GS |S21|^2 GL: the transducer gain with S12 taken as 0.
inline double gtu(const Mat2& s, Complex gamma_s, Complex gamma_l) {
  return unilateral_source_gain(s, gamma_s) * std::norm(s.m21) * unilateral_load_gain(s, gamma_l);
}

// U = |S11 S12 S21 S22| / ((1 - |S11|^2) (1 - |S22|^2)); 0 when S12 = 0.
inline double unilateral_figure_of_merit(const Mat2& s) {
  return std::abs(s.m11) * std::abs(s.m12) * std::abs(s.m21) * std::abs(s.m22) /
         ((1.0 - std::norm(s.m11)) * (1.0 - std::norm(s.m22)));
}

// With each port matched as if S12 were 0 (ΓS = S11*, ΓL = S22*), GT / GTU
// lies between 1 / (1 + U)^2 and 1 / (1 - U)^2 (U < 1).
struct UnilateralBounds {
  double low, high;
};
inline UnilateralBounds unilateral_error_bounds(double u) {
  return {1.0 / ((1.0 + u) * (1.0 + u)), 1.0 / ((1.0 - u) * (1.0 - u))};
}

}  // namespace twoport
