#include "twoport/max_gain.h"

#include "twoport/conjugate_match.h"
#include "twoport/convert.h"
#include "twoport/stability.h"

#include "devices.h"
#include "oracle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace twoport {
namespace {

// The highest transducer gain over every load, each with the source
// conjugate to the input it makes, by zooming grids on the ΓL chart.
struct Best {
  double gain;
  Complex gamma_l;
};
Best search_mag(const Mat2& s) {
  const Mat2 z = s_to_z(s);
  auto gain = [&](Complex gl) {
    const Complex zl = test::impedance_of(gl, 50.0);
    return test::transducer_gain(z, std::conj(test::input_impedance(z, zl)), zl);
  };
  Best best{0.0, 0.0};
  double half = 1.0;
  for (int zoom = 0; zoom < 12; ++zoom, half /= 8.0) {
    const Complex centre = best.gamma_l;
    for (int i = -20; i <= 20; ++i)
      for (int j = -20; j <= 20; ++j) {
        const Complex gl = centre + Complex(i, j) * (half / 20.0);
        if (std::abs(gl) >= 1.0) continue;
        if (const double g = gain(gl); g > best.gain) best = {g, gl};
      }
  }
  return best;
}

TEST(MaxGain, MagIsTheBestTransducerGainAndTheMatchReachesIt) {
  for (const Mat2& s : {test::bfu520_2000(), Mat2{{0.1, 0.05}, {0.6, -0.5}, {0.6, -0.5}, {0.08, -0.02}},
                        test::s_from_file(test::ma(0.6, -80), test::ma(5.0, 110), test::ma(0.02, 60),
                                          test::ma(0.5, -40))}) {
    const Best best = search_mag(s);
    EXPECT_NEAR(mag(s), best.gain, 1e-9 * best.gain);
    EXPECT_EQ(max_gain(s), mag(s));
    const auto match = simultaneous_match(s);
    ASSERT_TRUE(match);
    EXPECT_LT(std::abs(match->gamma_l - best.gamma_l), 1e-5);
    // Both ports conjugately matched at once, and the gain there is MAG.
    const Mat2 z = s_to_z(s);
    const Complex zs = test::impedance_of(match->gamma_s, 50.0), zl = test::impedance_of(match->gamma_l, 50.0);
    EXPECT_LT(std::abs(zs - std::conj(test::input_impedance(z, zl))), 1e-9 * std::abs(zs));
    EXPECT_LT(std::abs(zl - std::conj(test::output_impedance(z, zs))), 1e-9 * std::abs(zl));
    EXPECT_NEAR(test::transducer_gain(z, zs, zl), mag(s), 1e-12 * mag(s));
  }
}

TEST(MaxGain, NoConjugateMatchWhereThePartMayOscillate) {
  const Mat2 s = test::bfu520_900();  // K = 0.92 here
  EXPECT_LT(rollett_k(s), 1.0);
  EXPECT_TRUE(std::isnan(mag(s)));
  EXPECT_FALSE(simultaneous_match(s));
  EXPECT_EQ(max_gain(s), msg(s));
  EXPECT_NEAR(msg(s), 8.3211 / 0.054162, 1e-12 * msg(s));
}

// K - sqrt(K^2 - 1), exactly to long double precision: directly where K is
// small, else by its series 1/(2K) + 1/(8K^3) + 1/(16K^5) + 5/(128K^7)
// (the next term is below 1e-17 of the first from K = 100).
long double smaller_root(long double k) {
  if (k < 100.0L) return k - std::sqrt((k - 1.0L) * (k + 1.0L));
  const long double u = 1.0L / (k * k);
  return (0.5L + u * (0.125L + u * (0.0625L + u * 5.0L / 128.0L))) / k;
}

// MAG at long double from the same S, through that root.
long double exact_mag(const Mat2& s) {
  auto norm = [](Complex x) { return static_cast<long double>(x.real()) * x.real() +
                                     static_cast<long double>(x.imag()) * x.imag(); };
  const long double s11r = s.m11.real(), s11i = s.m11.imag(), s22r = s.m22.real(), s22i = s.m22.imag();
  const long double s12r = s.m12.real(), s12i = s.m12.imag(), s21r = s.m21.real(), s21i = s.m21.imag();
  const long double dr = s11r * s22r - s11i * s22i - (s12r * s21r - s12i * s21i);
  const long double di = s11r * s22i + s11i * s22r - (s12r * s21i + s12i * s21r);
  const long double p = std::sqrt(norm(s.m12) * norm(s.m21));
  const long double k = (1.0L - norm(s.m11) - norm(s.m22) + dr * dr + di * di) / (2.0L * p);
  return std::sqrt(norm(s.m21) / norm(s.m12)) * smaller_root(k);
}

TEST(MaxGain, NoDigitsLostUpToKOfOneMillionMillion) {
  // BFU520 at 2 GHz with S12 made ever smaller: K from 1.04 to beyond 1e12.
  double highest_k = 0.0;
  for (double scale = 1.0; scale > 1e-13; scale /= 10.0) {
    Mat2 s = test::bfu520_2000();
    s.m12 *= scale;
    highest_k = std::max(highest_k, rollett_k(s));
    const double want = static_cast<double>(exact_mag(s));
    EXPECT_NEAR(mag(s), want, 1e-12 * want) << "K = " << rollett_k(s);
  }
  EXPECT_GT(highest_k, 1e12);
}

// A then B in signal order, by their scattering matrices: no difference of
// products, so a tiny S12 keeps its digits through the cascade.
Mat2 star(const Mat2& a, const Mat2& b) {
  const Complex r = 1.0 / (1.0 - a.m22 * b.m11);
  return {a.m11 + a.m12 * b.m11 * a.m21 * r, a.m12 * b.m12 * r, a.m21 * b.m21 * r,
          b.m22 + b.m21 * a.m22 * b.m12 * r};
}

TEST(MaxGain, MatchedDeviceKeepsItsGainAtAnyK) {
  // S11 = S22 = 0, S21 = 4, S12 = t: K = (1 + 16 t^2) / (8 t) and MAG = 16
  // exactly, however small t; between lossless networks too.
  for (double t : {0.2, 0.1, 1e-3, 1e-6, 1e-9, 1.25e-13, 1e-15}) {
    const Mat2 bare{0.0, t, 4.0, 0.0};
    EXPECT_NEAR(mag(bare), 16.0, 16.0 * 1e-13) << t;
    const Mat2 in = abcd_to_s(Mat2{1.0, Complex(0, 30.0), 0.0, 1.0} * Mat2{1.0, 0.0, Complex(0, 0.01), 1.0});
    const Mat2 out = abcd_to_s(Mat2{1.0, 0.0, Complex(0, -0.02), 1.0} * Mat2{1.0, Complex(0, 15.0), 0.0, 1.0});
    const Mat2 embedded = star(star(in, bare), out);
    EXPECT_NEAR(rollett_k(embedded), (1.0 + 16.0 * t * t) / (8.0 * t), 1e-12 * rollett_k(embedded)) << t;
    EXPECT_NEAR(mag(embedded), 16.0, 16.0 * 1e-12) << t;
  }
}

TEST(MaxGain, UnilateralGainWhereS12IsZero) {
  Mat2 s = test::bfu520_2000();
  s.m12 = 0.0;
  // Each port conjugately matched alone: ΓS = S11*, ΓL = S22*.
  const Mat2 z = s_to_z(s);
  const double want = test::transducer_gain(z, test::impedance_of(std::conj(s.m11), 50.0),
                                            test::impedance_of(std::conj(s.m22), 50.0));
  EXPECT_NEAR(gu_max(s), want, 1e-12 * want);
  EXPECT_NEAR(mag(s), want, 1e-12 * want);
  EXPECT_TRUE(std::isinf(msg(s)));
}

TEST(MaxGain, KAndMsgUnderLosslessEmbedding) {
  for (const Mat2& s : {test::bfu520_900(), test::bfu520_2000(), test::odd_device()}) {
    // K and |S21 / S12| do not change between lossless reciprocal networks.
    const Mat2 e = abcd_to_s(test::lossless_embedding(s_to_abcd(s)));
    EXPECT_NEAR(rollett_k(e), rollett_k(s), 1e-12 * std::abs(rollett_k(s)));
    EXPECT_NEAR(msg(e), msg(s), 1e-12 * msg(s));
  }
}

}  // namespace
}  // namespace twoport
