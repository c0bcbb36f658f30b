#include "twoport/convert.h"

#include "devices.h"
#include "distance.h"
#include "oracle.h"

#include <gtest/gtest.h>

#include <numbers>

namespace twoport {
namespace {

using test::distance;

struct Network {
  const char* name;
  Mat2 abcd;
  Mat2 s;  // in closed form, at 50 ohms
};

// A lossless line of impedance zc and electrical length theta:
// S11 = S22 = j (zc/50 - 50/zc) sin / den, S21 = S12 = 2 / den,
// den = 2 cos + j (zc/50 + 50/zc) sin.
Network line(double zc, double theta) {
  const double c = std::cos(theta), s = std::sin(theta);
  const Complex den(2.0 * c, (zc / 50.0 + 50.0 / zc) * s);
  const Complex s11 = Complex(0.0, (zc / 50.0 - 50.0 / zc) * s) / den;
  return {"line", {c, Complex(0.0, zc * s), Complex(0.0, s / zc), c}, {s11, 2.0 / den, 2.0 / den, s11}};
}

std::vector<Network> networks() {
  const Complex jx(0.0, 30.0);
  return {
      // Series R: S11 = R / (R + 100), S21 = 100 / (R + 100).
      {"series 50", {1.0, 50.0, 0.0, 1.0}, {1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1.0 / 3.0}},
      {"series 10", {1.0, 10.0, 0.0, 1.0}, {10.0 / 110.0, 100.0 / 110.0, 100.0 / 110.0, 10.0 / 110.0}},
      // Series j30: S11 = jX / (jX + 100).
      {"series j30", {1.0, jx, 0.0, 1.0},
       {jx / (jx + 100.0), 100.0 / (jx + 100.0), 100.0 / (jx + 100.0), jx / (jx + 100.0)}},
      // Shunt R: S11 = -50 / (2 R + 50), S21 = 2 R / (2 R + 50).
      {"shunt 25", {1.0, 0.0, 1.0 / 25.0, 1.0}, {-0.5, 0.5, 0.5, -0.5}},
      {"shunt 200", {1.0, 0.0, 1.0 / 200.0, 1.0}, {-50.0 / 450.0, 400.0 / 450.0, 400.0 / 450.0, -50.0 / 450.0}},
      // A quarter wave of 100 ohms turns 50 into 200: Γ = 150 / 250.
      {"quarter wave", line(100.0, std::numbers::pi / 2).abcd, {0.6, Complex(0, -0.8), Complex(0, -0.8), 0.6}},
      line(75.0, 0.7),
      line(20.0, 2.9),
  };
}

TEST(Convert, TextbookNetworksFromTheirChainMatrices) {
  for (const Network& n : networks()) {
    EXPECT_LT(distance(abcd_to_s(n.abcd), n.s), 1e-15) << n.name;
    EXPECT_LT(distance(s_to_abcd(n.s), n.abcd), 1e-12 * std::max(1.0, std::abs(n.abcd.m12))) << n.name;
  }
}

TEST(Convert, SeriesElementHasYShuntElementHasZ) {
  // Y of a series 40 + j10: (1 / z) [[1, -1], [-1, 1]]; Z of a shunt 1 / y: (1 / y) [[1, 1], [1, 1]].
  const Complex z(40.0, 10.0);
  const Mat2 y_series{1.0 / z, -1.0 / z, -1.0 / z, 1.0 / z};
  EXPECT_LT(distance(y_to_s(y_series), abcd_to_s({1.0, z, 0.0, 1.0})), 1e-15);
  EXPECT_LT(distance(abcd_to_y({1.0, z, 0.0, 1.0}), y_series), 1e-15);
  const Complex y(0.01, -0.02);
  const Mat2 z_shunt{1.0 / y, 1.0 / y, 1.0 / y, 1.0 / y};
  EXPECT_LT(distance(z_to_s(z_shunt), abcd_to_s({1.0, 0.0, y, 1.0})), 1e-15);
  EXPECT_LT(distance(abcd_to_z({1.0, 0.0, y, 1.0}), z_shunt), 1e-12);
  EXPECT_LT(distance(z_to_abcd(z_shunt), Mat2{1.0, 0.0, y, 1.0}), 1e-15);
}

TEST(Convert, MatchesTheMatrixDefinitions) {
  // Z = z0 (I + S)(I - S)^-1, Y = Z^-1, S = (Z - z0)(Z + z0)^-1, at 50 and 75 ohms.
  for (const Mat2& s : {test::bfu520_900(), test::bfu520_2000(), test::odd_device()}) {
    for (double z0 : {50.0, 75.0}) {
      const Mat2 z = test::z_by_definition(s, z0);
      const double scale = std::abs(z.m21);
      EXPECT_LT(distance(s_to_z(s, z0), z), 1e-13 * scale);
      EXPECT_LT(distance(s_to_y(s, z0), inverse(z)), 1e-13 * std::abs(inverse(z).m21));
      const Mat2 zi = z0 * identity();
      EXPECT_LT(distance(z_to_s(z, z0), (z - zi) * inverse(z + zi)), 1e-14);
    }
  }
}

TEST(Convert, RoundTrips) {
  for (const Mat2& s : {test::bfu520_900(), test::bfu520_2000(), test::odd_device(), networks()[6].s}) {
    for (double z0 : {50.0, 75.0, 1.0}) {
      EXPECT_LT(distance(z_to_s(s_to_z(s, z0), z0), s), 1e-14);
      EXPECT_LT(distance(y_to_s(s_to_y(s, z0), z0), s), 1e-14);
      EXPECT_LT(distance(abcd_to_s(s_to_abcd(s, z0), z0), s), 1e-14);
      const Mat2 abcd = s_to_abcd(s, z0);
      EXPECT_LT(distance(z_to_abcd(abcd_to_z(abcd)), abcd), 1e-13 * std::abs(abcd.m12) + 1e-14);
    }
  }
}

TEST(Convert, CascadeOfSeriesThenShuntResistor) {
  // Series 50 then shunt 50, by hand. With 50 ohms at port 2, port 1 sees
  // 50 + 50 || 50 = 75: S11 = 25 / 125. A 1 V source behind 50 ohms drives
  // 1 / 125 A, so V2 = 25 / 125 = 0.2 and S21 = 2 V2 = 0.4 (S12 the same: the
  // network is reciprocal). Port 2 sees 50 || (50 + 50) = 100 / 3: S22 = -0.2.
  const Mat2 cascade = Mat2{1.0, 50.0, 0.0, 1.0} * Mat2{1.0, 0.0, 1.0 / 50.0, 1.0};
  EXPECT_LT(distance(abcd_to_s(cascade), Mat2{0.2, 0.4, 0.4, -0.2}), 1e-15);
}

}  // namespace
}  // namespace twoport
