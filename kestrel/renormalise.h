#pragma once
// Two-port S-parameters measured against one reference resistance, moved
// to another: through the impedance matrix Z = R (I + S)(I - S)^-1, then
// S' = (Z - R' I)(Z + R' I)^-1.
#include <complex>

namespace kestrel {

using ComplexL = std::complex<long double>;

struct SMatrix {
    ComplexL s11, s12, s21, s22;
};

// False when the new matrix does not exist (a singular denominator).
bool renormalise(const SMatrix& at_r, long double r, long double r_new, SMatrix& out);

}  // namespace kestrel
