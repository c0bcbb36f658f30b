#include "twoport/correlation.h"
#include "twoport/noise.h"

#include "twoport/convert.h"

#include "devices.h"
#include "distance.h"
#include "oracle.h"

#include <gtest/gtest.h>

namespace twoport {
namespace {

using test::distance;

const Complex SOURCES[] = {{0.0, 0.0}, {0.3, -0.2}, {-0.6, 0.1}, {0.05, 0.7}, {0.9, 0.0}};

std::vector<NoiseParams> noise_cases() {
  return {test::bfu520_900_noise(),
          {1.02, {0.0, 0.0}, 2.0},
          // A FET at high frequency: large Γopt, small Rn.
          {1.35, test::ma(0.72, 118.0), 9.5},
          {3.0, test::ma(0.4, -60.0), 60.0}};
}

TEST(Noise, NoiseFactorAtASourceAgreesWithTheAdmittanceForm) {
  for (const NoiseParams& n : noise_cases()) {
    for (double z0 : {50.0, 75.0}) {
      for (Complex gs : SOURCES) {
        const Complex ys = 1.0 / test::impedance_of(gs, z0);
        const double want = test::noise_factor_by_admittance(n, ys, z0);
        EXPECT_NEAR(noise_factor(n, gs, z0), want, 1e-13 * want);
      }
      EXPECT_NEAR(noise_factor(n, n.gamma_opt, z0), n.fmin, 1e-15);
    }
  }
}

TEST(Noise, CorrelationMatrixHoldsTheNoiseParameters) {
  for (const NoiseParams& n : noise_cases()) {
    for (double z0 : {50.0, 75.0}) {
      const Mat2 ca = ca_from_noise(n, z0);
      // Hermitian, with CA11 = Rn.
      EXPECT_LT(distance(ca, conj_transpose(ca)), 1e-18);
      EXPECT_EQ(ca.m11, Complex(n.rn));
      const NoiseParams back = noise_from_ca(ca, z0);
      EXPECT_NEAR(back.fmin, n.fmin, 1e-14);
      EXPECT_LT(std::abs(back.gamma_opt - n.gamma_opt), 1e-13);
      EXPECT_NEAR(back.rn, n.rn, 1e-14 * n.rn);
      for (Complex gs : SOURCES) {
        const Complex zs = test::impedance_of(gs, z0);
        const double want = test::noise_factor_by_admittance(n, 1.0 / zs, z0);
        EXPECT_NEAR(noise_factor_zs(ca, zs), want, 1e-13 * want);
      }
    }
  }
}

TEST(Noise, DegenerateCorrelationMatrices) {
  const NoiseParams none = noise_from_ca({});
  EXPECT_EQ(none.fmin, 1.0);
  EXPECT_EQ(none.gamma_opt, Complex(0.0));
  EXPECT_EQ(none.rn, 0.0);
  // A noise current alone (a shunt conductance) is quietest from a short.
  const NoiseParams shunt = noise_from_ca({0.0, 0.0, 0.0, 0.01});
  EXPECT_EQ(shunt.fmin, 1.0);
  EXPECT_EQ(shunt.gamma_opt, Complex(-1.0));
  EXPECT_EQ(noise_factor_zs(Mat2{}, 50.0), 1.0);
}

// A resistive tee: series r1, shunt r2, series r3; Z = [[r1 + r2, r2], [r2, r2 + r3]].
struct Tee {
  double r1, r2, r3;
  Mat2 z() const { return {r1 + r2, r2, r2, r2 + r3}; }
};

TEST(Noise, PassiveNetworksThroughEitherForm) {
  for (const Tee& tee : {Tee{10.0, 100.0, 30.0}, Tee{200.0, 5.0, 0.5}, Tee{1.0, 1000.0, 1.0}}) {
    const Mat2 z = tee.z(), abcd = z_to_abcd(z);
    const Mat2 via_z = ca_from_cz(passive_cz(z), abcd);
    const Mat2 via_y = ca_from_cy(passive_cy(inverse(z)), abcd);
    EXPECT_LT(distance(via_z, via_y), 1e-12 * std::abs(via_z.m11));
    EXPECT_LT(distance(passive_ca(abcd), via_z), 1e-12 * std::abs(via_z.m11));
    // At T0 a passive network's noise factor is the inverse of its available gain.
    const Complex zout = test::output_impedance(z, 50.0);
    const double ga = test::transducer_gain(z, 50.0, std::conj(zout));
    EXPECT_NEAR(noise_factor_zs(via_z, 50.0), 1.0 / ga, 1e-12 / ga);
    // Hotter or colder, only the added part scales.
    EXPECT_NEAR(noise_factor_zs(passive_ca(abcd, 2.0 * T0), 50.0), 1.0 + 2.0 * (1.0 / ga - 1.0), 1e-12 / ga);
  }
}

TEST(Noise, AdmittanceFormOfTheChainForm) {
  // A passive network's shorted-port currents are its conductance's thermal
  // noise, CY = Re Y, whichever form the noise was worked out in.
  for (const Tee& tee : {Tee{10.0, 100.0, 30.0}, Tee{200.0, 5.0, 0.5}, Tee{1.0, 1000.0, 1.0}}) {
    const Mat2 z = tee.z(), y = inverse(z);
    const Mat2 cy = cy_from_ca(ca_from_cz(passive_cz(z), z_to_abcd(z)), y);
    EXPECT_LT(distance(cy, passive_cy(y)), 1e-12 * std::abs(cy.m11));
  }
  // A transistor's: back to CA through the chain form's own transform.
  const Mat2 s = test::bfu520_900(), y = s_to_y(s), ca = ca_from_noise(test::bfu520_900_noise());
  EXPECT_LT(distance(ca_from_cy(cy_from_ca(ca, y), s_to_abcd(s)), ca), 1e-12 * std::abs(ca.m11));
}

TEST(Noise, ReactiveNetworksAddNoNoise) {
  const Complex j(0.0, 1.0);
  const Mat2 lc = Mat2{1.0, 40.0 * j, 0.0, 1.0} * Mat2{1.0, 0.0, 0.013 * j, 1.0};
  EXPECT_LT(distance(passive_ca(lc), Mat2{}), 1e-18);
  EXPECT_LT(distance(passive_ca(inverse(lc)), Mat2{}), 1e-18);
  EXPECT_EQ(passive_ca(identity()), Mat2{});
}

}  // namespace
}  // namespace twoport
