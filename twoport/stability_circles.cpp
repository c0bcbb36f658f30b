#include "twoport/stability_circles.h"

#include "twoport/stability.h"

#include <cmath>
#include <complex>

namespace twoport {
namespace {

// The terminations x of one port at which the other port's |Γ| = 1, for
// Γ = (a - Δ x) / (1 - c x): |a - Δ x| = |1 - c x| is
// (|c|^2 - |Δ|^2) |x|^2 - 2 Re((c - Δ a*) x) + 1 - |a|^2 = 0, with
// |Γ| < 1 where the left side is positive: inside the circle where
// |c|^2 < |Δ|^2.
StabilityCircle circle_for(Complex a, Complex c, Complex d, Complex s12_s21) {
  const double den = std::norm(c) - std::norm(d);
  return {{std::conj(c - d * std::conj(a)) / den, std::abs(s12_s21) / std::abs(den)}, den < 0.0};
}

}  // namespace

StabilityCircle input_stability_circle(const Mat2& s) {
  return circle_for(s.m22, s.m11, delta(s), s.m12 * s.m21);
}

StabilityCircle output_stability_circle(const Mat2& s) {
  return circle_for(s.m11, s.m22, delta(s), s.m12 * s.m21);
}

}  // namespace twoport
