#pragma once
// Two-ports the tests share: measured transistor points, as the files give
// them (magnitude and angle in degrees), and a few made-up networks.

#include "twoport/mat2.h"
#include "twoport/noise.h"

#include <cmath>
#include <numbers>

namespace twoport::test {

inline Complex ma(double magnitude, double degrees) {
  return std::polar(magnitude, degrees * std::numbers::pi / 180.0);
}

// S in the file's order S11, S21, S12, S22.
inline Mat2 s_from_file(Complex s11, Complex s21, Complex s12, Complex s22) {
  return {s11, s12, s21, s22};
}

// BFU520, 5 V, 10 mA (BFU520_05V0_010mA_NF_SP.s2p): potentially unstable at 900 MHz,
// unconditionally stable (K = 1.038) at 2000 MHz.
inline Mat2 bfu520_900() {
  return s_from_file(ma(0.47167, -150.99), ma(8.3211, 93.02), ma(0.054162, 48.26),
                     ma(0.42251, -54.47));
}
inline Mat2 bfu520_2000() {
  return s_from_file(ma(0.46792, 162.95), ma(3.9265, 63.61), ma(0.086333, 52.11),
                     ma(0.34252, -69.29));
}

// Its noise at 900 MHz: NFmin 0.9459 dB, Γopt 0.0851 at 160.46 degrees, Rn 0.0943 * 50 ohms.
inline NoiseParams bfu520_900_noise() {
  return {std::pow(10.0, 0.9459 / 10.0), ma(0.08510, 160.46), 0.0943 * 50.0};
}

// A made-up active, non-reciprocal two-port with large reflections.
inline Mat2 odd_device() { return {{0.8, -0.45}, {0.02, 0.09}, {-2.5, 3.1}, {-0.3, 0.71}}; }

}  // namespace twoport::test
