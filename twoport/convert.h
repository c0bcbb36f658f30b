#pragma once
// Conversions between the S, Z, Y and ABCD (chain) matrices of a two-port,
// with the same real reference impedance z0 at both ports (50 ohms unless
// given). Closed forms, inline: the design side converts in its inner loops.
//
// Conventions: port currents flow into the ports; the chain matrix maps
// [V2, -I2] to [V1, I1]. Where a representation does not exist (Z of a
// series element, Y of a shunt element, ABCD with S21 = 0) the entries are
// not finite.

#include "twoport/mat2.h"

namespace twoport {

inline constexpr double Z0 = 50.0;

inline Mat2 s_to_z(const Mat2& s, double z0 = Z0) {
  const Complex p = s.m12 * s.m21;
  const Complex k = z0 / ((1.0 - s.m11) * (1.0 - s.m22) - p);
  return {k * ((1.0 + s.m11) * (1.0 - s.m22) + p), k * 2.0 * s.m12, k * 2.0 * s.m21,
          k * ((1.0 - s.m11) * (1.0 + s.m22) + p)};
}

inline Mat2 z_to_s(const Mat2& z, double z0 = Z0) {
  const Complex p = z.m12 * z.m21;
  const Complex k = 1.0 / ((z.m11 + z0) * (z.m22 + z0) - p);
  return {k * ((z.m11 - z0) * (z.m22 + z0) - p), k * 2.0 * z0 * z.m12, k * 2.0 * z0 * z.m21,
          k * ((z.m11 + z0) * (z.m22 - z0) - p)};
}

inline Mat2 s_to_y(const Mat2& s, double z0 = Z0) {
  const Complex p = s.m12 * s.m21;
  const Complex k = 1.0 / (z0 * ((1.0 + s.m11) * (1.0 + s.m22) - p));
  return {k * ((1.0 - s.m11) * (1.0 + s.m22) + p), -k * 2.0 * s.m12, -k * 2.0 * s.m21,
          k * ((1.0 + s.m11) * (1.0 - s.m22) + p)};
}

inline Mat2 y_to_s(const Mat2& y, double z0 = Z0) {
  const Complex y11 = z0 * y.m11, y22 = z0 * y.m22, p = z0 * z0 * y.m12 * y.m21;
  const Complex k = 1.0 / ((1.0 + y11) * (1.0 + y22) - p);
  return {k * ((1.0 - y11) * (1.0 + y22) + p), -k * 2.0 * z0 * y.m12, -k * 2.0 * z0 * y.m21,
          k * ((1.0 + y11) * (1.0 - y22) + p)};
}

inline Mat2 s_to_abcd(const Mat2& s, double z0 = Z0) {
  const Complex p = s.m12 * s.m21;
  const Complex k = 1.0 / (2.0 * s.m21);
  return {k * ((1.0 + s.m11) * (1.0 - s.m22) + p), k * z0 * ((1.0 + s.m11) * (1.0 + s.m22) - p),
          k / z0 * ((1.0 - s.m11) * (1.0 - s.m22) - p), k * ((1.0 - s.m11) * (1.0 + s.m22) + p)};
}

inline Mat2 abcd_to_s(const Mat2& t, double z0 = Z0) {
  const Complex b = t.m12 / z0, c = t.m21 * z0;
  const Complex k = 1.0 / (t.m11 + b + c + t.m22);
  return {k * (t.m11 + b - c - t.m22), k * 2.0 * determinant(t), k * 2.0,
          k * (t.m22 + b - c - t.m11)};
}

inline Mat2 z_to_abcd(const Mat2& z) {
  const Complex k = 1.0 / z.m21;
  return {k * z.m11, k * determinant(z), k, k * z.m22};
}

inline Mat2 abcd_to_z(const Mat2& t) {
  const Complex k = 1.0 / t.m21;
  return {k * t.m11, k * determinant(t), k, k * t.m22};
}

inline Mat2 abcd_to_y(const Mat2& t) {
  const Complex k = 1.0 / t.m12;
  return {k * t.m22, -k * determinant(t), -k, k * t.m11};
}

}  // namespace twoport
