#include "kestrel/renormalise.h"

#include <cmath>

namespace kestrel {

// Substituting Z into S' gives S' = (S - rho I)(I - rho S)^-1 with
// rho = (r_new - r) / (r_new + r): the same matrix, without forming Z, so a
// device whose I - S is singular (where Z does not exist) still converts.
bool renormalise(const SMatrix& m, long double r, long double r_new, SMatrix& out) {
    const long double rho = (r_new - r) / (r_new + r);
    if (!std::isfinite(rho)) return false;
    // N = S - rho I
    const ComplexL n11 = m.s11 - rho, n12 = m.s12, n21 = m.s21, n22 = m.s22 - rho;
    // M = I - rho S, and its inverse
    const ComplexL a = 1.0L - rho * m.s11, b = -rho * m.s12;
    const ComplexL c = -rho * m.s21, d = 1.0L - rho * m.s22;
    const ComplexL det = a * d - b * c;
    if (det == ComplexL(0) || !std::isfinite(std::abs(det))) return false;
    const ComplexL i11 = d / det, i12 = -b / det, i21 = -c / det, i22 = a / det;
    out.s11 = n11 * i11 + n12 * i21;
    out.s12 = n11 * i12 + n12 * i22;
    out.s21 = n21 * i11 + n22 * i21;
    out.s22 = n21 * i12 + n22 * i22;
    return true;
}

}  // namespace kestrel
