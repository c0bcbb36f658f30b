#pragma once
// Reflection coefficients: an impedance against a real reference, and what
// each port of a two-port presents when the other is terminated.

#include "twoport/mat2.h"

namespace twoport {

// Γ of an impedance z (ohms) against z0; 1 for an open (z infinite).
inline Complex z_to_gamma(Complex z, double z0 = 50.0) { return (z - z0) / (z + z0); }

// The impedance whose Γ against z0 is gamma; not finite at gamma = 1.
inline Complex gamma_to_z(Complex gamma, double z0 = 50.0) {
  return z0 * (1.0 + gamma) / (1.0 - gamma);
}

// Γ of an admittance y (siemens) against 1 / z0.
inline Complex y_to_gamma(Complex y, double z0 = 50.0) { return (1.0 - z0 * y) / (1.0 + z0 * y); }

inline Complex gamma_to_y(Complex gamma, double z0 = 50.0) {
  return (1.0 - gamma) / (z0 * (1.0 + gamma));
}

// Γin = S11 + S12 S21 ΓL / (1 - S22 ΓL): port 1 with port 2 terminated in ΓL.
inline Complex gamma_in(const Mat2& s, Complex gamma_l) {
  return s.m11 + s.m12 * s.m21 * gamma_l / (1.0 - s.m22 * gamma_l);
}

// Γout = S22 + S12 S21 ΓS / (1 - S11 ΓS): port 2 with port 1 terminated in ΓS.
inline Complex gamma_out(const Mat2& s, Complex gamma_s) {
  return s.m22 + s.m12 * s.m21 * gamma_s / (1.0 - s.m11 * gamma_s);
}

}  // namespace twoport
