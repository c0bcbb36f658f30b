#pragma once
// Complex reciprocal and magnitude by their plain formulas, for the loops
// that run them millions of times (a tolerance run). The library's
// division and std::abs (hypot) take care of infinities, NaN and the ends
// of the exponent range on every call, which costs most of such a loop's
// time; here that care is taken only where it is needed: when |z|^2 is a
// normal number well inside the range (1e-290 to 1e290, so |z| from 1e-145
// to 1e145, far beyond any impedance, admittance or chain entry a circuit
// of real parts gives) the plain formula is exact to a few units in the
// last place; anything else (0, an infinity, NaN, an extreme) goes to the
// library, so the result is never a plain formula's overflow.

#include <cmath>
#include <complex>

namespace twoport {

inline constexpr double PLAIN_NORM_LOW = 1e-290, PLAIN_NORM_HIGH = 1e290;

// 1 / z: conj(z) / |z|^2.
inline std::complex<double> plain_reciprocal(std::complex<double> z) {
  const double re = z.real(), im = z.imag(), n = re * re + im * im;
  if (n > PLAIN_NORM_LOW && n < PLAIN_NORM_HIGH) [[likely]] {
    const double r = 1.0 / n;  // one division, not two
    return {re * r, -im * r};
  }
  return 1.0 / z;
}

// |z|: the root of the sum of squares.
inline double plain_abs(std::complex<double> z) {
  const double re = z.real(), im = z.imag(), n = re * re + im * im;
  if (n > PLAIN_NORM_LOW && n < PLAIN_NORM_HIGH) [[likely]]
    return std::sqrt(n);
  return std::abs(z);
}

}  // namespace twoport
