#include "twoport/max_gain.h"

#include "twoport/stability.h"

#include <cmath>
#include <complex>
#include <limits>

namespace twoport {
namespace {

// 2 K |S12 S21|, finite even where S12 S21 = 0.
double k_numerator(const Mat2& s) {
  return 1.0 - std::norm(s.m11) - std::norm(s.m22) + std::norm(delta(s));
}

}  // namespace

// |S21 / S12| / (K + sqrt(K^2 - 1)), multiplied through by |S12 S21|:
// |S21|^2 / (b + sqrt((b - p) (b + p))), b = K p, p = |S12 S21|. A sum, so
// nothing cancels however large K is.
double mag(const Mat2& s) {
  const double b = 0.5 * k_numerator(s);
  const double p = std::abs(s.m12 * s.m21);
  if (!(b >= p)) return std::numeric_limits<double>::quiet_NaN();
  return std::norm(s.m21) / (b + std::sqrt((b - p) * (b + p)));
}

double msg(const Mat2& s) { return std::abs(s.m21) / std::abs(s.m12); }

double max_gain(const Mat2& s) { return rollett_k(s) >= 1.0 ? mag(s) : msg(s); }

double gu_max(const Mat2& s) {
  return std::norm(s.m21) / ((1.0 - std::norm(s.m11)) * (1.0 - std::norm(s.m22)));
}

}  // namespace twoport
