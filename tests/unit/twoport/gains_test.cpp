#include "twoport/gains.h"

#include "twoport/convert.h"
#include "twoport/decibel.h"
#include "twoport/reflection.h"

#include "devices.h"
#include "oracle.h"

#include <gtest/gtest.h>

namespace twoport {
namespace {

const Complex TERMINATIONS[] = {{0.0, 0.0}, {0.3, -0.2}, {-0.6, 0.1}, {0.05, 0.7}, {-0.2, -0.45}};

std::vector<Mat2> gain_devices() { return {test::bfu520_900(), test::bfu520_2000(), test::odd_device()}; }

TEST(Gains, ReflectionsAtThePortsAgreeWithTheCircuit) {
  for (const Mat2& s : gain_devices()) {
    const Mat2 z = s_to_z(s);
    for (Complex g : TERMINATIONS) {
      const Complex zt = test::impedance_of(g, 50.0);
      EXPECT_LT(std::abs(gamma_in(s, g) - test::gamma_of(test::input_impedance(z, zt), 50.0)), 1e-13);
      EXPECT_LT(std::abs(gamma_out(s, g) - test::gamma_of(test::output_impedance(z, zt), 50.0)), 1e-13);
    }
  }
}

TEST(Gains, TransducerAvailableAndOperatingGainsAgreeWithTheCircuit) {
  for (const Mat2& s : gain_devices()) {
    const Mat2 z = s_to_z(s);
    for (Complex gs : TERMINATIONS) {
      for (Complex gl : TERMINATIONS) {
        const Complex zs = test::impedance_of(gs, 50.0), zl = test::impedance_of(gl, 50.0);
        const double want = test::transducer_gain(z, zs, zl);
        EXPECT_NEAR(gt(s, gs, gl), want, 1e-12 * want);
      }
      // GA: the load conjugate to the output; GP: the source conjugate to the input.
      const Complex zt = test::impedance_of(gs, 50.0);
      const double want_ga = test::transducer_gain(z, zt, std::conj(test::output_impedance(z, zt)));
      const double want_gp = test::transducer_gain(z, std::conj(test::input_impedance(z, zt)), zt);
      EXPECT_NEAR(ga(s, gs), want_ga, 1e-11 * std::abs(want_ga));
      EXPECT_NEAR(gp(s, gs), want_gp, 1e-11 * std::abs(want_gp));
    }
  }
}

TEST(Gains, ImpedancesAndReflections) {
  struct Case {
    Complex z, gamma;
  };
  const Case cases[] = {{100.0, 1.0 / 3.0}, {25.0, -1.0 / 3.0}, {50.0, 0.0}, {0.0, -1.0},
                        {{50.0, 50.0}, {0.2, 0.4}}, {{0.0, 50.0}, {0.0, 1.0}}};
  for (const Case& c : cases) {
    EXPECT_LT(std::abs(z_to_gamma(c.z) - c.gamma), 1e-15) << c.z;
    if (c.z != 0.0) {
      EXPECT_LT(std::abs(y_to_gamma(1.0 / c.z) - c.gamma), 1e-15) << c.z;
      EXPECT_LT(std::abs(gamma_to_z(c.gamma) - c.z), 1e-13) << c.z;
      EXPECT_LT(std::abs(gamma_to_y(c.gamma) - 1.0 / c.z), 1e-16) << c.z;
    }
  }
  EXPECT_LT(std::abs(z_to_gamma(150.0, 75.0) - 1.0 / 3.0), 1e-15);
  EXPECT_LT(std::abs(gamma_to_z(1.0 / 3.0, 75.0) - 150.0), 1e-13);
}

TEST(Gains, Decibels) {
  EXPECT_DOUBLE_EQ(power_db(100.0), 20.0);
  EXPECT_DOUBLE_EQ(power_db(0.5), -3.0102999566398121);
  EXPECT_DOUBLE_EQ(power_ratio(20.0), 100.0);
  EXPECT_DOUBLE_EQ(magnitude_db(Complex(0.0, -0.1)), -20.0);
}

}  // namespace
}  // namespace twoport
