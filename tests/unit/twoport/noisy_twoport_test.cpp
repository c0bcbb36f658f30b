#include "twoport/noisy_twoport.h"

#include "twoport/gains.h"
#include "twoport/reflection.h"

#include "devices.h"
#include "distance.h"
#include "oracle.h"

#include <gtest/gtest.h>

namespace twoport {
namespace {

using test::distance;

struct Transistor {
  const char* name;
  Mat2 s;
  NoiseParams noise;
};

std::vector<Transistor> transistors() {
  return {{"BFU520 900 MHz", test::bfu520_900(), test::bfu520_900_noise()},
          {"FET", test::s_from_file(test::ma(0.6, -80), test::ma(5.0, 110), test::ma(0.02, 60), test::ma(0.5, -40)),
           {1.35, test::ma(0.72, 118.0), 9.5}}};
}

// The transistor's own noise factor from a source impedance, by the admittance form.
double transistor_f(const Transistor& t, Complex zs) {
  return test::noise_factor_by_admittance(t.noise, 1.0 / zs, 50.0);
}

TEST(NoisyTwoPort, BareTransistorKeepsItsOwnNoise) {
  for (const Transistor& t : transistors()) {
    const NoisyTwoPort d = noisy_device(t.s, t.noise);
    EXPECT_LT(distance(s_params(d), t.s), 1e-14) << t.name;
    const NoiseParams n = noise_params(d);
    EXPECT_NEAR(n.fmin, t.noise.fmin, 1e-14) << t.name;
    EXPECT_LT(std::abs(n.gamma_opt - t.noise.gamma_opt), 1e-13) << t.name;
    EXPECT_NEAR(n.rn, t.noise.rn, 1e-13) << t.name;
    EXPECT_NEAR(noise_factor_zs(d), transistor_f(t, 50.0), 1e-14) << t.name;
    // Through the identity on either side nothing changes.
    const NoisyTwoPort framed = cascade(cascade(NoisyTwoPort{}, d), noiseless(identity()));
    EXPECT_LT(distance(framed.ca, d.ca), 1e-15) << t.name;
  }
}

TEST(NoisyTwoPort, SeriesResistorAheadOfATransistor) {
  // F = (R + 50) / 50 times the transistor's F from a source of R + 50 ohms.
  for (const Transistor& t : transistors()) {
    for (double r : {1.0, 10.0, 50.0, 330.0}) {
      const NoisyTwoPort amp = cascade(series_element(r), noisy_device(t.s, t.noise));
      const double want = (r + 50.0) / 50.0 * transistor_f(t, r + 50.0);
      EXPECT_NEAR(noise_factor_zs(amp), want, 1e-13 * want) << t.name << " " << r;
    }
  }
}

// A matched resistive pad of loss factor l (a power ratio), as a tee of
// elements and as a pi given by its chain matrix.
NoisyTwoPort tee_pad(double l, double t = T0) {
  const double k = std::sqrt(l);
  const double r1 = 50.0 * (k - 1.0) / (k + 1.0), r2 = 2.0 * 50.0 * k / (k * k - 1.0);
  return cascade(cascade(series_element(r1, t), shunt_element(1.0 / r2, t)), series_element(r1, t));
}
NoisyTwoPort pi_pad(double l, double t = T0) {
  const double k = std::sqrt(l);
  const double ra = 50.0 * (k + 1.0) / (k - 1.0), rb = 50.0 * (k * k - 1.0) / (2.0 * k);
  const Mat2 shunt{1.0, 0.0, 1.0 / ra, 1.0}, series{1.0, rb, 0.0, 1.0};
  const Mat2 abcd = shunt * series * shunt;
  return {abcd, passive_ca(abcd, t)};
}

TEST(NoisyTwoPort, MatchedAttenuatorsHaveTheirLossAsNoiseFactor) {
  for (double db : {0.5, 3.0, 10.0, 20.0}) {
    const double l = std::pow(10.0, db / 10.0);
    for (const NoisyTwoPort& pad : {tee_pad(l), pi_pad(l)}) {
      const Mat2 s = s_params(pad);
      EXPECT_LT(std::abs(s.m11), 1e-14) << db;
      EXPECT_NEAR(std::norm(s.m21), 1.0 / l, 1e-14) << db;
      EXPECT_NEAR(noise_factor_zs(pad), l, 1e-12 * l) << db;
    }
    // At another temperature: F = 1 + (L - 1) T / T0.
    EXPECT_NEAR(noise_factor_zs(tee_pad(l, 77.0)), 1.0 + (l - 1.0) * 77.0 / T0, 1e-12 * l) << db;
    EXPECT_NEAR(noise_factor_zs(pi_pad(l, 400.0)), 1.0 + (l - 1.0) * 400.0 / T0, 1e-12 * l) << db;
  }
}

TEST(NoisyTwoPort, FriisWithAPadOnEitherSide) {
  const double l = std::pow(10.0, 0.3);  // 3 dB
  for (const Transistor& t : transistors()) {
    const NoisyTwoPort d = noisy_device(t.s, t.noise);
    // Ahead: the transistor sees 50 ohms through the matched pad. F = L + (Ft - 1) L.
    const double ft = transistor_f(t, 50.0);
    EXPECT_NEAR(noise_factor_zs(cascade(tee_pad(l), d)), l + (ft - 1.0) * l, 1e-12) << t.name;
    // After: F = Ft + (F2 - 1) / GA, GA the transistor's available gain from
    // 50 ohms and F2 = 1 / GA2 the pad's from the transistor's output impedance.
    const Mat2 z = s_to_z(t.s);
    const Complex zout = test::output_impedance(z, 50.0);
    const double ga = test::transducer_gain(z, 50.0, std::conj(zout));
    const NoisyTwoPort pad = pi_pad(l);
    const Mat2 zpad = abcd_to_z(pad.abcd);
    const double ga2 = test::transducer_gain(zpad, zout, std::conj(test::output_impedance(zpad, zout)));
    EXPECT_NEAR(noise_factor_zs(cascade(d, pad)), ft + (1.0 / ga2 - 1.0) / ga, 1e-12) << t.name;
  }
}

TEST(NoisyTwoPort, LosslessElementsMoveTheSourceTheTransistorSees) {
  const Complex j(0.0, 1.0);
  for (const Transistor& t : transistors()) {
    const NoisyTwoPort d = noisy_device(t.s, t.noise);
    for (double x : {-80.0, -10.0, 25.0, 120.0}) {
      const NoisyTwoPort series_first = cascade(series_element(x * j), d);
      EXPECT_NEAR(noise_factor_zs(series_first), transistor_f(t, 50.0 + x * j), 1e-12) << t.name << x;
      const double b = x / 2500.0;
      const NoisyTwoPort shunt_first = cascade(shunt_element(b * j), d);
      EXPECT_NEAR(noise_factor_zs(shunt_first), transistor_f(t, 1.0 / (0.02 + b * j)), 1e-12) << t.name << x;
      // A lossless network ahead leaves Fmin as it was.
      EXPECT_NEAR(noise_params(series_first).fmin, t.noise.fmin, 1e-12) << t.name << x;
      EXPECT_NEAR(noise_params(shunt_first).fmin, t.noise.fmin, 1e-12) << t.name << x;
    }
  }
}

TEST(NoisyTwoPort, LossyMatchAheadOfATransistor) {
  // A series inductor of Q 30 and a shunt capacitor of Q 200 ahead of the
  // transistor: Friis with the network's F = 1 / GA and the transistor's F
  // from the impedance the network presents to it.
  const Complex xl(1.5, 45.0), bc(0.0001, 0.02);
  for (const Transistor& t : transistors()) {
    const NoisyTwoPort net = cascade(shunt_element(bc), series_element(xl));
    const NoisyTwoPort amp = cascade(net, noisy_device(t.s, t.noise));
    const Mat2 znet{1.0 / bc, 1.0 / bc, 1.0 / bc, 1.0 / bc + xl};
    const Complex zs = test::output_impedance(znet, 50.0);
    const double ga = test::transducer_gain(znet, 50.0, std::conj(zs));
    const double want = 1.0 / ga + (transistor_f(t, zs) - 1.0) / ga;
    EXPECT_NEAR(noise_factor_zs(amp), want, 1e-12 * want) << t.name;
    EXPECT_NEAR(noise_factor_zs(net), 1.0 / ga, 1e-13) << t.name;
    // The lossy parts cost noise: more than the ideal network gives.
    const NoisyTwoPort ideal = cascade(shunt_element(bc.imag() * Complex(0, 1)),
                                       series_element(xl.imag() * Complex(0, 1)));
    EXPECT_GT(noise_factor_zs(amp), noise_factor_zs(cascade(ideal, noisy_device(t.s, t.noise))) + 1e-3);
  }
}

TEST(NoisyTwoPort, ElementsAsPassiveNetworks) {
  for (Complex z : {Complex(47.0, 0.0), Complex(3.0, 80.0)}) {
    const NoisyTwoPort e = series_element(z);
    EXPECT_LT(distance(passive_ca(e.abcd), e.ca), 1e-13);
    EXPECT_NEAR(noise_factor_zs(e), 1.0 + z.real() / 50.0, 1e-15);
  }
  for (Complex y : {Complex(0.004, 0.0), Complex(0.001, -0.03)}) {
    const NoisyTwoPort e = shunt_element(y);
    EXPECT_LT(distance(passive_ca(e.abcd), e.ca), 1e-15);
    EXPECT_NEAR(noise_factor_zs(e), 1.0 + 50.0 * y.real(), 1e-15);
  }
  // A colder resistor adds less: F = 1 + (R / 50) T / T0.
  EXPECT_NEAR(noise_factor_zs(series_element(100.0, 145.0)), 2.0, 1e-15);
}

}  // namespace
}  // namespace twoport
