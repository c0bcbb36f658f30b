#include "twoport/stability.h"

#include "twoport/convert.h"

#include "devices.h"
#include "oracle.h"

#include <gtest/gtest.h>

#include <numbers>

namespace twoport {
namespace {

// The smallest |Γ| of a termination at one port that gives |Γ| >= 1 at the
// other, searched along rays from the centre of the chart: μ's definition.
double nearest_unstable(const Mat2& z, bool load_side) {
  auto unstable = [&](double r, double phi) {
    const Complex zt = test::impedance_of(std::polar(r, phi), 50.0);
    const Complex other = load_side ? test::input_impedance(z, zt) : test::output_impedance(z, zt);
    return std::abs(test::gamma_of(other, 50.0)) >= 1.0;
  };
  auto along = [&](double phi) {
    double lo = 0.0, hi = 0.0;
    for (int k = 1; k < 1000; ++k)
      if (unstable(0.02 * k, phi)) {
        lo = 0.02 * (k - 1), hi = 0.02 * k;
        break;
      }
    if (hi == 0.0) return 1e300;
    for (int i = 0; i < 60; ++i) (unstable(0.5 * (lo + hi), phi) ? hi : lo) = 0.5 * (lo + hi);
    return hi;
  };
  const int steps = 360;
  double best_phi = 0.0, best = 1e300;
  for (int k = 0; k < steps; ++k) {
    const double phi = 2.0 * std::numbers::pi * k / steps;
    if (const double r = along(phi); r < best) best = r, best_phi = phi;
  }
  double a = best_phi - 2.0 * std::numbers::pi / steps, b = best_phi + 2.0 * std::numbers::pi / steps;
  for (int i = 0; i < 100; ++i) {
    const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
    if (along(m1) < along(m2))
      b = m2;
    else
      a = m1;
  }
  return along(0.5 * (a + b));
}

// Rollett's own form, from the admittances: (2 Re y11 Re y22 - Re(y12 y21)) / |y12 y21|.
double k_from_y(const Mat2& s) {
  const Mat2 y = s_to_y(s);
  return (2.0 * y.m11.real() * y.m22.real() - (y.m12 * y.m21).real()) / std::abs(y.m12 * y.m21);
}

struct StabilityDevice {
  const char* name;
  Mat2 s;
  bool stable;
};

std::vector<StabilityDevice> stability_devices() {
  return {{"BFU520 900 MHz", test::bfu520_900(), false},
          {"BFU520 2000 MHz", test::bfu520_2000(), true},
          {"odd", test::odd_device(), false},
          // A passive attenuator is stable whatever it is connected to.
          {"6 dB pad", {0.0, 0.5, 0.5, 0.0}, true},
          {"lossy line", {{0.1, 0.05}, {0.6, -0.5}, {0.6, -0.5}, {0.08, -0.02}}, true}};
}

TEST(Stability, RollettKAgreesWithTheAdmittanceForm) {
  for (const StabilityDevice& d : stability_devices()) {
    EXPECT_NEAR(rollett_k(d.s), k_from_y(d.s), 1e-12 * std::abs(k_from_y(d.s))) << d.name;
    EXPECT_EQ(delta(d.s), d.s.m11 * d.s.m22 - d.s.m12 * d.s.m21);
  }
}

TEST(Stability, MuIsTheDistanceToTheNearestUnstableTermination) {
  for (const StabilityDevice& d : stability_devices()) {
    const Mat2 z = s_to_z(d.s);
    EXPECT_NEAR(mu(d.s), nearest_unstable(z, true), 1e-9) << d.name;
    EXPECT_NEAR(mu_prime(d.s), nearest_unstable(z, false), 1e-9) << d.name;
    EXPECT_EQ(mu(d.s) > 1.0, d.stable) << d.name;
    EXPECT_EQ(mu_prime(d.s) > 1.0, d.stable) << d.name;
    // The classic test: K > 1 and |Δ| < 1.
    EXPECT_EQ(rollett_k(d.s) > 1.0 && std::abs(delta(d.s)) < 1.0, d.stable) << d.name;
  }
}

}  // namespace
}  // namespace twoport
