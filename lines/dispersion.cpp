#include "lines/dispersion.h"

#include <cmath>

namespace lines {

double eeff_at(double u, double er, double eeff0, double fn) {
    const double p1 = 0.27488 + (0.6315 + 0.525 / std::pow(1 + 0.0157 * fn, 20)) * u - 0.065683 * std::exp(-8.7513 * u);
    const double p2 = 0.33622 * (1 - std::exp(-0.03442 * er));
    const double p3 = 0.0363 * std::exp(-4.6 * u) * (1 - std::exp(-std::pow(fn / 38.7, 4.97)));
    const double p4 = 1 + 2.751 * (1 - std::exp(-std::pow(er / 15.916, 8)));
    const double p = p1 * p2 * std::pow((0.1844 + p3 * p4) * fn, 1.5763);
    return er - (er - eeff0) / (1 + p);
}

double z0_at(double u, double er, double eeff0, double eeff_f, double z0_static, double fn) {
    const double r1 = 0.03891 * std::pow(er, 1.4);
    const double r2 = 0.267 * std::pow(u, 7);
    const double r3 = 4.766 * std::exp(-3.228 * std::pow(u, 0.641));
    const double r4 = 0.016 + std::pow(0.0514 * er, 4.524);
    const double r5 = std::pow(fn / 28.843, 12);
    const double r6 = 22.2 * std::pow(u, 1.92);
    const double r7 = 1.206 - 0.3144 * std::exp(-r1) * (1 - std::exp(-r2));
    const double r8 = 1 + 1.275 * (1 - std::exp(-0.004625 * r3 * std::pow(er, 1.674) * std::pow(fn / 18.365, 2.745)));
    const double e6 = std::pow(er - 1, 6);
    const double r9 = 5.086 * r4 * r5 / (0.3838 + 0.386 * r4) * std::exp(-r6) / (1 + 1.2992 * r5) * e6 / (1 + 10 * e6);
    const double r10 = 0.00044 * std::pow(er, 2.136) + 0.0184;
    const double s = std::pow(fn / 19.47, 6);
    const double r11 = s / (1 + 0.0962 * s);
    const double r12 = 1 / (1 + 0.00245 * u * u);
    const double r13 = 0.9408 * std::pow(eeff_f, r8) - 0.9603;
    const double r14 = (0.9408 - r9) * std::pow(eeff0, r8) - 0.9603;
    const double r15 = 0.707 * r10 * std::pow(fn / 12.3, 1.097);
    const double r16 = 1 + 0.0503 * er * er * r11 * (1 - std::exp(-std::pow(u / 15, 6)));
    const double r17 = r7 * (1 - 1.1241 * r12 / r16 * std::exp(-0.026 * std::pow(fn, 1.15656) - r15));
    return z0_static * std::pow(r13 / r14, r17);
}

}  // namespace lines
