#include "lines/via.h"

#include <cmath>
#include <numbers>

#include "lines/wave.h"

namespace lines {

double via_inductance(double h, double r) {
    const double d = std::hypot(r, h);
    return MU0 / (2 * std::numbers::pi) * (h * std::log((h + d) / r) + 1.5 * (r - d));
}

}  // namespace lines
