#pragma once
// Two-ports side by side: LANES complex numbers held as arrays of their
// real and imaginary parts, the arithmetic lane by lane in loops the
// compiler turns into vector instructions, for the loops that analyse many
// sets of values of one circuit (a tolerance run). Each lane's result is
// the one the same formula gives in std::complex<double>, operation for
// operation (products as a c - b d and a d + b c, no fused steps), for
// finite operands; the library's care for infinities and NaN in products
// is left out, and the reciprocal and magnitude are the plain ones of
// plain_complex.h, a lane outside their range going to the library.

#include <array>
#include <cmath>
#include <cstddef>

#include "twoport/mat2.h"
#include "twoport/plain_complex.h"

namespace twoport {

inline constexpr std::size_t LANES = 4;

using RealLanes = std::array<double, LANES>;

struct ComplexLanes {
  RealLanes re{}, im{};
  Complex lane(std::size_t j) const { return {re[j], im[j]}; }
  void set(std::size_t j, Complex z) { re[j] = z.real(), im[j] = z.imag(); }
};

// Every lane the same number.
inline ComplexLanes broadcast(Complex z) {
  ComplexLanes r;
  r.re.fill(z.real()), r.im.fill(z.imag());
  return r;
}

inline ComplexLanes operator+(const ComplexLanes& x, const ComplexLanes& y) {
  ComplexLanes r;
  for (std::size_t j = 0; j < LANES; ++j) r.re[j] = x.re[j] + y.re[j], r.im[j] = x.im[j] + y.im[j];
  return r;
}
inline ComplexLanes operator-(const ComplexLanes& x, const ComplexLanes& y) {
  ComplexLanes r;
  for (std::size_t j = 0; j < LANES; ++j) r.re[j] = x.re[j] - y.re[j], r.im[j] = x.im[j] - y.im[j];
  return r;
}
inline ComplexLanes operator*(const ComplexLanes& x, const ComplexLanes& y) {
  ComplexLanes r;
  for (std::size_t j = 0; j < LANES; ++j) {
    r.re[j] = x.re[j] * y.re[j] - x.im[j] * y.im[j];
    r.im[j] = x.re[j] * y.im[j] + x.im[j] * y.re[j];
  }
  return r;
}
// Every lane times one complex number.
inline ComplexLanes operator*(const ComplexLanes& x, Complex y) {
  ComplexLanes r;
  for (std::size_t j = 0; j < LANES; ++j) {
    r.re[j] = x.re[j] * y.real() - x.im[j] * y.imag();
    r.im[j] = x.re[j] * y.imag() + x.im[j] * y.real();
  }
  return r;
}
// Every lane times, or over, one real number.
inline ComplexLanes operator*(const ComplexLanes& x, double k) {
  ComplexLanes r;
  for (std::size_t j = 0; j < LANES; ++j) r.re[j] = x.re[j] * k, r.im[j] = x.im[j] * k;
  return r;
}
inline ComplexLanes operator/(const ComplexLanes& x, double k) {
  ComplexLanes r;
  for (std::size_t j = 0; j < LANES; ++j) r.re[j] = x.re[j] / k, r.im[j] = x.im[j] / k;
  return r;
}
inline ComplexLanes conj(const ComplexLanes& x) {
  ComplexLanes r = x;
  for (std::size_t j = 0; j < LANES; ++j) r.im[j] = -x.im[j];
  return r;
}
inline RealLanes norm(const ComplexLanes& x) {
  RealLanes r;
  for (std::size_t j = 0; j < LANES; ++j) r[j] = x.re[j] * x.re[j] + x.im[j] * x.im[j];
  return r;
}

// to += k of, lane j's k real.
inline void add_times(ComplexLanes& to, const RealLanes& k, const ComplexLanes& of) {
  for (std::size_t j = 0; j < LANES; ++j) to.re[j] += k[j] * of.re[j], to.im[j] += k[j] * of.im[j];
}
// to += j x of, lane j's x real: a reactance or a susceptance.
inline void add_j_times(ComplexLanes& to, const RealLanes& x, const ComplexLanes& of) {
  for (std::size_t j = 0; j < LANES; ++j) to.re[j] -= x[j] * of.im[j], to.im[j] += x[j] * of.re[j];
}

// plain_reciprocal (plain_complex.h) lane by lane.
inline ComplexLanes plain_reciprocal(const ComplexLanes& x) {
  const RealLanes n = norm(x);
  ComplexLanes r;
  for (std::size_t j = 0; j < LANES; ++j) {
    const double k = 1.0 / n[j];
    r.re[j] = x.re[j] * k, r.im[j] = -x.im[j] * k;
  }
  for (std::size_t j = 0; j < LANES; ++j)
    if (!plain_range(n[j])) [[unlikely]] r.set(j, 1.0 / x.lane(j));
  return r;
}

// plain_abs lane by lane.
inline RealLanes plain_abs(const ComplexLanes& x) {
  const RealLanes n = norm(x);
  RealLanes r;
  for (std::size_t j = 0; j < LANES; ++j) r[j] = std::sqrt(n[j]);
  for (std::size_t j = 0; j < LANES; ++j)
    if (!plain_range(n[j])) [[unlikely]] r[j] = std::abs(x.lane(j));
  return r;
}

struct Mat2Lanes {
  ComplexLanes m11, m12, m21, m22;
  Mat2 lane(std::size_t j) const { return {m11.lane(j), m12.lane(j), m21.lane(j), m22.lane(j)}; }
};

inline Mat2Lanes broadcast(const Mat2& m) {
  return {broadcast(m.m11), broadcast(m.m12), broadcast(m.m21), broadcast(m.m22)};
}

// Every lane's matrix times one matrix.
inline Mat2Lanes operator*(const Mat2Lanes& x, const Mat2& y) {
  return {x.m11 * y.m11 + x.m12 * y.m21, x.m11 * y.m12 + x.m12 * y.m22, x.m21 * y.m11 + x.m22 * y.m21,
          x.m21 * y.m12 + x.m22 * y.m22};
}

}  // namespace twoport
