#include "twoport/noise_circles.h"

#include <cmath>
#include <complex>
#include <limits>

namespace twoport {

// N = (F - Fmin) |1 + Γopt|^2 / (4 Rn / z0); centre Γopt / (1 + N),
// radius sqrt(N (N + 1 - |Γopt|^2)) / (1 + N).
Circle noise_circle(const NoiseParams& n, double f, double z0) {
  if (!(f >= n.fmin)) return {n.gamma_opt, std::numeric_limits<double>::quiet_NaN()};
  const double big_n = (f - n.fmin) * std::norm(1.0 + n.gamma_opt) / (4.0 * n.rn / z0);
  return {n.gamma_opt / (1.0 + big_n),
          std::sqrt(big_n * (big_n + 1.0 - std::norm(n.gamma_opt))) / (1.0 + big_n)};
}

}  // namespace twoport
