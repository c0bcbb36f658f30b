#include "lines/open_end.h"

#include <cmath>

namespace lines {

double open_end_kjk(double u, double er, double eeff) {
    const double e81 = std::pow(eeff, 0.81), u8544 = std::pow(u, 0.8544);
    const double x1 = 0.434907 * (e81 + 0.26) / (e81 - 0.189) * (u8544 + 0.236) / (u8544 + 0.87);
    const double x2 = 1 + std::pow(u, 0.371) / (2.358 * er + 1);
    const double x3 = 1 + 0.5274 * std::atan(0.084 * std::pow(u, 1.9413 / x2)) / std::pow(eeff, 0.9236);
    const double x4 = 1 + 0.0377 * std::atan(0.067 * std::pow(u, 1.456)) * (6 - 5 * std::exp(0.036 * (1 - er)));
    const double x5 = 1 - 0.218 * std::exp(-7.5 * u);
    return x1 * x3 * x5 / x4;
}

double open_end_hammerstad(double u, double eeff) {
    return 0.412 * (eeff + 0.3) / (eeff - 0.258) * (u + 0.264) / (u + 0.8);
}

}  // namespace lines
