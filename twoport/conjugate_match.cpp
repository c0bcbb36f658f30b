#include "twoport/conjugate_match.h"

#include "twoport/stability.h"

#include <cmath>
#include <complex>

namespace twoport {
namespace {

// (B - sqrt(B^2 - 4 |C|^2)) / (2 C) as 2 C* / (B + sqrt(...)), B > 0: the
// root inside the unit circle, without the difference.
Complex match_root(double b, Complex c, double root) { return 2.0 * std::conj(c) / (b + root); }

}  // namespace

std::optional<ConjugateMatch> simultaneous_match(const Mat2& s) {
  const Complex d = delta(s);
  if (!(rollett_k(s) > 1.0) || !(std::abs(d) < 1.0)) return std::nullopt;
  // B1^2 - 4 |C1|^2 = B2^2 - 4 |C2|^2 = 4 |S12 S21|^2 (K^2 - 1), as a product near K = 1.
  const double two_kp = 1.0 - std::norm(s.m11) - std::norm(s.m22) + std::norm(d);
  const double two_p = 2.0 * std::abs(s.m12 * s.m21);
  const double root = std::sqrt((two_kp - two_p) * (two_kp + two_p));
  const double b1 = 1.0 + std::norm(s.m11) - std::norm(s.m22) - std::norm(d);
  const double b2 = 1.0 + std::norm(s.m22) - std::norm(s.m11) - std::norm(d);
  return ConjugateMatch{match_root(b1, s.m11 - d * std::conj(s.m22), root),
                        match_root(b2, s.m22 - d * std::conj(s.m11), root)};
}

}  // namespace twoport
