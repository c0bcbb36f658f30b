#include "twoport/gain_circles.h"

#include "twoport/stability.h"

#include <cmath>
#include <complex>

namespace twoport {
namespace {

// The circle of gain g |S21|^2 on the chart of the port whose own S is `own`,
// the other being `other`: centre g c* / (1 + g (|own|^2 - |Δ|^2)) with
// c = own - Δ other*, radius sqrt(1 - 2 K |S12 S21| g + |S12 S21|^2 g^2) / |...|.
Circle gain_circle(const Mat2& s, Complex own, Complex other, double gain) {
  const Complex d = delta(s);
  const double g = gain / std::norm(s.m21);
  const double p = std::abs(s.m12 * s.m21);
  const double two_kp = 1.0 - std::norm(s.m11) - std::norm(s.m22) + std::norm(d);
  const double den = 1.0 + g * (std::norm(own) - std::norm(d));
  const Complex c = own - d * std::conj(other);
  return {g * std::conj(c) / den, std::sqrt(1.0 - two_kp * g + p * p * g * g) / std::abs(den)};
}

}  // namespace

Circle ga_circle(const Mat2& s, double ga) { return gain_circle(s, s.m11, s.m22, ga); }

Circle gp_circle(const Mat2& s, double gp) { return gain_circle(s, s.m22, s.m11, gp); }

}  // namespace twoport
