#pragma once
// A two-port with its noise: chain matrix and chain-form noise correlation
// matrix (correlation.h gives the normalisation), and the elements an
// amplifier is built of. Cascading multiplies the chains and carries the
// noise: A = A1 A2, CA = CA1 + A1 CA2 A1^H. Value types, no allocation.

#include "twoport/convert.h"
#include "twoport/correlation.h"
#include "twoport/mat2.h"
#include "twoport/noise.h"

namespace twoport {

struct NoisyTwoPort {
  Mat2 abcd = identity();  // the chain matrix
  Mat2 ca{};               // its noise, chain form, / (2 k T0)
};

// A noiseless two-port (NoisyTwoPort{} is the noiseless through).
inline NoisyTwoPort noiseless(const Mat2& abcd) { return {abcd, {}}; }

// A device from its S-parameters and noise parameters, both against z0.
inline NoisyTwoPort noisy_device(const Mat2& s, const NoiseParams& n, double z0 = 50.0) {
  return {s_to_abcd(s, z0), ca_from_noise(n, z0)};
}

// An impedance z (ohms) in series, [[1, z], [0, 1]], with the thermal noise of
// Re z at temperature t.
inline NoisyTwoPort series_element(Complex z, double t = T0) {
  return {{1.0, z, 0.0, 1.0}, {(t / T0) * z.real(), 0.0, 0.0, 0.0}};
}

// An admittance y (siemens) in shunt, [[1, 0], [y, 1]], with the thermal noise
// of Re y at temperature t.
inline NoisyTwoPort shunt_element(Complex y, double t = T0) {
  return {{1.0, 0.0, y, 1.0}, {0.0, 0.0, 0.0, (t / T0) * y.real()}};
}

// `first` then `second` in signal order (port 2 of first to port 1 of second).
inline NoisyTwoPort cascade(const NoisyTwoPort& first, const NoisyTwoPort& second) {
  return {first.abcd * second.abcd,
          first.ca + first.abcd * second.ca * conj_transpose(first.abcd)};
}

// S-parameters against z0.
inline Mat2 s_params(const NoisyTwoPort& n, double z0 = 50.0) { return abcd_to_s(n.abcd, z0); }

// Noise parameters, Γopt against z0.
inline NoiseParams noise_params(const NoisyTwoPort& n, double z0 = 50.0) {
  return noise_from_ca(n.ca, z0);
}

// Noise factor (linear) from a source impedance zs, 50 ohms unless given.
inline double noise_factor_zs(const NoisyTwoPort& n, Complex zs = 50.0) {
  return noise_factor_zs(n.ca, zs);
}

}  // namespace twoport
