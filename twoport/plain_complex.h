#pragma once
// Where a complex reciprocal and magnitude may be taken by their plain
// formulas (1 / z as conj(z) / |z|^2, |z| as the root of the sum of
// squares), for the loops that run them millions of times (a tolerance
// run, lanes.h). The library's division and std::abs (hypot) take care of
// infinities, NaN and the ends of the exponent range on every call, which
// costs most of such a loop's time; here that care is taken only where it
// is needed: when |z|^2 is a normal number well inside the range (1e-290
// to 1e290, so |z| from 1e-145 to 1e145, far beyond any impedance,
// admittance or chain entry a circuit of real parts gives) the plain
// formula is exact to a few units in the last place; anything else (0, an
// infinity, NaN, an extreme) goes to the library, so the result is never
// a plain formula's overflow.

namespace twoport {

inline constexpr double PLAIN_NORM_LOW = 1e-290, PLAIN_NORM_HIGH = 1e290;

// True when |z|^2 = norm is in the plain formulas' range (false for NaN).
inline bool plain_range(double norm) { return norm > PLAIN_NORM_LOW && norm < PLAIN_NORM_HIGH; }

}  // namespace twoport
