#pragma once
// Two-ports side by side: LANES complex numbers held as arrays of their
// real and imaginary parts, the arithmetic lane by lane in loops the
// compiler turns into vector instructions, for the loops that analyse many
// sets of values of one circuit (a tolerance run). Each lane's result is
// the one the same formula gives in std::complex<double>, operation for
// operation (products as a c - b d and a d + b c, no fused steps), for
// finite operands; the library's care for infinities and NaN in products
// is left out, and the reciprocal and magnitude are the plain formulas
// where plain_complex.h allows them, a lane outside their range going to
// the library.

#include <array>
#include <cmath>
#include <cstddef>

#include "twoport/mat2.h"
#include "twoport/plain_complex.h"

namespace twoport {

inline constexpr std::size_t LANES = 4;

using RealLanes = std::array<double, LANES>;

// One lane's number, its arithmetic the plain formulas.
struct Plain {
  double re = 0, im = 0;
  Plain() = default;
  Plain(double r, double i) : re(r), im(i) {}
  Plain(Complex z) : re(z.real()), im(z.imag()) {}
};
inline Plain operator+(Plain x, Plain y) { return {x.re + y.re, x.im + y.im}; }
inline Plain operator-(Plain x, Plain y) { return {x.re - y.re, x.im - y.im}; }
inline Plain operator*(Plain x, Plain y) { return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re}; }

struct ComplexLanes {
  RealLanes re{}, im{};
  Plain operator[](std::size_t j) const { return {re[j], im[j]}; }
  Complex lane(std::size_t j) const { return {re[j], im[j]}; }
  void set(std::size_t j, Plain z) { re[j] = z.re, im[j] = z.im; }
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

// True when every lane's |z|^2 is in the plain formulas' range (one test
// for all, so that the common case is one branch).
inline bool all_plain(const RealLanes& norm) {
  bool all = true;
  for (std::size_t j = 0; j < LANES; ++j) all &= plain_range(norm[j]);
  return all;
}

// 1 / x lane by lane by the plain formula, conj(x) / |x|^2 (plain_complex.h).
inline ComplexLanes plain_reciprocal(const ComplexLanes& x) {
  const RealLanes n = norm(x);
  ComplexLanes r;
  for (std::size_t j = 0; j < LANES; ++j) {
    const double k = 1.0 / n[j];
    r.re[j] = x.re[j] * k, r.im[j] = -x.im[j] * k;
  }
  if (!all_plain(n)) [[unlikely]]
    for (std::size_t j = 0; j < LANES; ++j)
      if (!plain_range(n[j])) r.set(j, 1.0 / x.lane(j));
  return r;
}

// |x| lane by lane by the plain root of the sum of squares.
inline RealLanes plain_abs(const ComplexLanes& x) {
  const RealLanes n = norm(x);
  RealLanes r;
  for (std::size_t j = 0; j < LANES; ++j) r[j] = std::sqrt(n[j]);
  if (!all_plain(n)) [[unlikely]]
    for (std::size_t j = 0; j < LANES; ++j)
      if (!plain_range(n[j])) r[j] = std::abs(x.lane(j));
  return r;
}

struct Mat2Lanes {
  ComplexLanes m11, m12, m21, m22;
  Mat2 lane(std::size_t j) const { return {m11.lane(j), m12.lane(j), m21.lane(j), m22.lane(j)}; }
};

inline Mat2Lanes broadcast(const Mat2& m) {
  return {broadcast(m.m11), broadcast(m.m12), broadcast(m.m21), broadcast(m.m22)};
}

// Every lane's matrix times one matrix, lane by lane in one loop (the
// lanes' entries stay in registers).
inline Mat2Lanes operator*(const Mat2Lanes& x, const Mat2& y) {
  const Plain y11 = y.m11, y12 = y.m12, y21 = y.m21, y22 = y.m22;
  Mat2Lanes r;
  for (std::size_t j = 0; j < LANES; ++j) {
    const Plain a = x.m11[j], b = x.m12[j], c = x.m21[j], d = x.m22[j];
    r.m11.set(j, a * y11 + b * y21), r.m12.set(j, a * y12 + b * y22);
    r.m21.set(j, c * y11 + d * y21), r.m22.set(j, c * y12 + d * y22);
  }
  return r;
}

}  // namespace twoport
