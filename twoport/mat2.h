#pragma once
// The 2x2 complex matrix every two-port representation is held in (S, Z, Y,
// ABCD, noise correlation matrices): a value type of four numbers, with the
// arithmetic the conversions and cascades need, all inline.

#include <complex>

namespace twoport {

using Complex = std::complex<double>;

// [[m11, m12], [m21, m22]]. For S-parameters m21 is S21 (port 1 to port 2);
// for a chain matrix m11..m22 are A, B, C, D.
struct Mat2 {
  Complex m11, m12, m21, m22;

  // 1-based, as the field writes them: s(2, 1) is S21. i and j are 1 or 2.
  constexpr Complex& operator()(int i, int j) {
    return i == 1 ? (j == 1 ? m11 : m12) : (j == 1 ? m21 : m22);
  }
  constexpr const Complex& operator()(int i, int j) const {
    return i == 1 ? (j == 1 ? m11 : m12) : (j == 1 ? m21 : m22);
  }
  bool operator==(const Mat2&) const = default;
};

inline constexpr Mat2 identity() { return {1.0, 0.0, 0.0, 1.0}; }
inline constexpr Mat2 diagonal(Complex d1, Complex d2) { return {d1, 0.0, 0.0, d2}; }

inline Mat2 operator+(const Mat2& x, const Mat2& y) {
  return {x.m11 + y.m11, x.m12 + y.m12, x.m21 + y.m21, x.m22 + y.m22};
}
inline Mat2 operator-(const Mat2& x, const Mat2& y) {
  return {x.m11 - y.m11, x.m12 - y.m12, x.m21 - y.m21, x.m22 - y.m22};
}
inline Mat2 operator*(Complex k, const Mat2& x) {
  return {k * x.m11, k * x.m12, k * x.m21, k * x.m22};
}
inline Mat2 operator*(const Mat2& x, const Mat2& y) {
  return {x.m11 * y.m11 + x.m12 * y.m21, x.m11 * y.m12 + x.m12 * y.m22,
          x.m21 * y.m11 + x.m22 * y.m21, x.m21 * y.m12 + x.m22 * y.m22};
}

inline Complex determinant(const Mat2& x) { return x.m11 * x.m22 - x.m12 * x.m21; }

// Non-finite entries where the determinant is zero.
inline Mat2 inverse(const Mat2& x) {
  const Complex r = 1.0 / determinant(x);
  return {r * x.m22, -r * x.m12, -r * x.m21, r * x.m11};
}

// x^H, the conjugate transpose.
inline Mat2 conj_transpose(const Mat2& x) {
  return {std::conj(x.m11), std::conj(x.m21), std::conj(x.m12), std::conj(x.m22)};
}

// (x + x^H) / 2: Re(x) of a symmetric matrix, the part that dissipates.
inline Mat2 hermitian_part(const Mat2& x) {
  const Complex off = 0.5 * (x.m12 + std::conj(x.m21));
  return {x.m11.real(), off, std::conj(off), x.m22.real()};
}

}  // namespace twoport
