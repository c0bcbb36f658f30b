#pragma once
// Independent answers for the tests: a two-port between a source and a load
// solved as a circuit (mesh currents from the Z matrix), never through the
// engine's own gain or reflection formulas.

#include "twoport/mat2.h"

#include <complex>

namespace twoport::test {

// Z from S at a real z0 by the matrix definition: Z = z0 (I + S) (I - S)^-1.
inline Mat2 z_by_definition(const Mat2& s, double z0) {
  return z0 * ((identity() + s) * inverse(identity() - s));
}

// The currents into the ports with a source of 1 V behind zs at port 1 and zl at port 2.
struct Currents {
  Complex i1, i2;
};
inline Currents mesh_currents(const Mat2& z, Complex zs, Complex zl) {
  // [[Z11 + zs, Z12], [Z21, Z22 + zl]] [I1, I2] = [1, 0], by Cramer's rule.
  const Complex a = z.m11 + zs, b = z.m12, c = z.m21, d = z.m22 + zl;
  const Complex det = a * d - b * c;
  return {d / det, -c / det};
}

// Power into zl over the power the source (1 V behind zs) has available.
inline double transducer_gain(const Mat2& z, Complex zs, Complex zl) {
  const Currents i = mesh_currents(z, zs, zl);
  return std::norm(i.i2) * zl.real() / (1.0 / (4.0 * zs.real()));
}

// What port 1 presents with zl at port 2, and port 2 with zs at port 1.
inline Complex input_impedance(const Mat2& z, Complex zl) {
  return z.m11 - z.m12 * z.m21 / (z.m22 + zl);
}
inline Complex output_impedance(const Mat2& z, Complex zs) {
  return z.m22 - z.m12 * z.m21 / (z.m11 + zs);
}

inline Complex impedance_of(Complex gamma, double z0) { return z0 * (1.0 + gamma) / (1.0 - gamma); }
inline Complex gamma_of(Complex z, double z0) { return (z - z0) / (z + z0); }

}  // namespace twoport::test

#include "twoport/noise.h"

namespace twoport::test {

// F = Fmin + (Rn / Gs) |Ys - Yopt|^2, the admittance form of the noise factor.
inline double noise_factor_by_admittance(const NoiseParams& n, Complex ys, double z0) {
  const Complex yopt = (1.0 - n.gamma_opt) / (z0 * (1.0 + n.gamma_opt));
  return n.fmin + n.rn / ys.real() * std::norm(ys - yopt);
}

// A device between lossless reciprocal networks (series and shunt
// reactances) at both ports: K, MAG, |S21 / S12| and U stay as they were.
inline Mat2 lossless_embedding(const Mat2& abcd) {
  const Mat2 in = Mat2{1.0, Complex(0, 30.0), 0.0, 1.0} * Mat2{1.0, 0.0, Complex(0, 0.01), 1.0};
  const Mat2 out = Mat2{1.0, 0.0, Complex(0, -0.02), 1.0} * Mat2{1.0, Complex(0, 15.0), 0.0, 1.0};
  return in * abcd * out;
}

}  // namespace twoport::test
