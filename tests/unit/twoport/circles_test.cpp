#include "twoport/conjugate_match.h"
#include "twoport/convert.h"
#include "twoport/gain_circles.h"
#include "twoport/max_gain.h"
#include "twoport/noise_circles.h"
#include "twoport/stability_circles.h"

#include "devices.h"
#include "oracle.h"

#include <gtest/gtest.h>

#include <numbers>

namespace twoport {
namespace {

std::vector<Complex> points_on(const Circle& c) {
  std::vector<Complex> points;
  for (int k = 0; k < 12; ++k) points.push_back(c.centre + std::polar(c.radius, k * std::numbers::pi / 6.0));
  return points;
}

// |Γ| at port 2 with gamma at port 1 (output) or at port 1 with gamma at port 2 (input).
double other_port(const Mat2& s, Complex gamma, bool at_output) {
  const Mat2 z = s_to_z(s);
  const Complex zt = test::impedance_of(gamma, 50.0);
  return std::abs(test::gamma_of(at_output ? test::output_impedance(z, zt) : test::input_impedance(z, zt), 50.0));
}

struct CircleDevice {
  const char* name;
  Mat2 s;
};

std::vector<CircleDevice> circle_devices() {
  return {{"BFU520 900 MHz", test::bfu520_900()},
          {"BFU520 2000 MHz", test::bfu520_2000()},
          {"odd", test::odd_device()},
          // |Δ| above |S11| and |S22| (as in "odd"): stable inside both circles.
          {"feedback", {0.9, 0.5, -2.0, 0.2}}};
}

TEST(Circles, StabilityCirclesBoundTheStableTerminations) {
  for (const CircleDevice& d : circle_devices()) {
    for (bool at_source : {true, false}) {
      const StabilityCircle c = at_source ? input_stability_circle(d.s) : output_stability_circle(d.s);
      for (Complex g : points_on(c.circle)) EXPECT_NEAR(other_port(d.s, g, at_source), 1.0, 1e-9) << d.name;
      // The centre is inside, a point at three radii out is outside.
      EXPECT_EQ(other_port(d.s, c.circle.centre, at_source) < 1.0, c.stable_inside) << d.name;
      const Complex far = c.circle.centre + std::polar(3.0 * c.circle.radius, 0.4);
      EXPECT_EQ(other_port(d.s, far, at_source) < 1.0, !c.stable_inside) << d.name;
      // Both sides occur: the transistors are stable outside, the two with |Δ| large inside.
      EXPECT_EQ(c.stable_inside, std::string(d.name) == "feedback" || std::string(d.name) == "odd")
          << d.name;
    }
  }
}

TEST(Circles, GainCirclesHoldTheirGain) {
  for (const CircleDevice& d : circle_devices()) {
    const Mat2 z = s_to_z(d.s);
    for (double fraction : {0.2, 0.5, 0.9}) {
      const double g = fraction * max_gain(d.s);
      for (Complex gs : points_on(ga_circle(d.s, g))) {
        const Complex zs = test::impedance_of(gs, 50.0);
        const double want = test::transducer_gain(z, zs, std::conj(test::output_impedance(z, zs)));
        EXPECT_NEAR(want, g, 1e-9 * g) << d.name;
      }
      for (Complex gl : points_on(gp_circle(d.s, g))) {
        const Complex zl = test::impedance_of(gl, 50.0);
        const double want = test::transducer_gain(z, std::conj(test::input_impedance(z, zl)), zl);
        EXPECT_NEAR(want, g, 1e-9 * g) << d.name;
      }
    }
  }
}

TEST(Circles, TheCircleOfMagIsTheConjugateMatch) {
  const Mat2 s = test::bfu520_2000();
  const auto match = simultaneous_match(s);
  ASSERT_TRUE(match);
  const Circle a = ga_circle(s, mag(s)), p = gp_circle(s, mag(s));
  EXPECT_LT(a.radius, 1e-6);
  EXPECT_LT(p.radius, 1e-6);
  EXPECT_LT(std::abs(a.centre - match->gamma_s), 1e-6);
  EXPECT_LT(std::abs(p.centre - match->gamma_l), 1e-6);
  EXPECT_TRUE(std::isnan(ga_circle(s, 1.01 * mag(s)).radius));
}

TEST(Circles, NoiseCirclesHoldTheirNoiseFactor) {
  const NoiseParams n = test::bfu520_900_noise();
  for (double above : {0.01, 0.1, 0.5, 2.0}) {
    const double f = n.fmin + above;
    for (double z0 : {50.0, 75.0}) {
      for (Complex gs : points_on(noise_circle(n, f, z0))) {
        const Complex ys = 1.0 / test::impedance_of(gs, z0);
        EXPECT_NEAR(test::noise_factor_by_admittance(n, ys, z0), f, 1e-12 * f);
      }
    }
  }
  const Circle at_min = noise_circle(n, n.fmin);
  EXPECT_EQ(at_min.radius, 0.0);
  EXPECT_LT(std::abs(at_min.centre - n.gamma_opt), 1e-16);
  EXPECT_TRUE(std::isnan(noise_circle(n, n.fmin - 0.01).radius));
  EXPECT_TRUE(std::isnan(noise_circle(n, 0.5).radius));
}

}  // namespace
}  // namespace twoport
