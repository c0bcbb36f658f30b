#pragma once
// The noise parameters of a two-port and its noise factor at a source.
// Noise factors are linear (F, not NF in dB: see decibel.h).

#include "twoport/mat2.h"

namespace twoport {

// The standard reference temperature of noise figures, kelvin.
inline constexpr double T0 = 290.0;

struct NoiseParams {
  double fmin = 1.0;         // the lowest noise factor, linear (>= 1)
  Complex gamma_opt{0.0};    // the source reflection that gives it, against z0
  double rn = 0.0;           // the equivalent noise resistance, ohms (not normalised)
};

// F = Fmin + 4 (Rn / z0) |ΓS - Γopt|^2 / ((1 - |ΓS|^2) |1 + Γopt|^2), with ΓS and
// Γopt against z0.
inline double noise_factor(const NoiseParams& n, Complex gamma_s, double z0 = 50.0) {
  return n.fmin + 4.0 * (n.rn / z0) * std::norm(gamma_s - n.gamma_opt) /
                      ((1.0 - std::norm(gamma_s)) * std::norm(1.0 + n.gamma_opt));
}

}  // namespace twoport
