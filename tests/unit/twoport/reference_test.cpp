#include "twoport/reference.h"

#include "twoport/convert.h"

#include "devices.h"
#include "distance.h"
#include "oracle.h"

#include <gtest/gtest.h>

namespace twoport {
namespace {

using test::distance;

// S by the waves' definitions: drive the ports with unit currents one at a
// time, V = Z I, form a and b at each port and solve B = S A.
Mat2 s_by_waves(const Mat2& z, const Reference& ref, Waves waves) {
  auto wave = [&](Complex v, Complex i, Complex zr, bool incident) {
    switch (waves) {
      case Waves::traveling:
        return (incident ? v + zr * i : v - zr * i) / (2.0 * std::sqrt(zr));
      case Waves::power:
        return (incident ? v + zr * i : v - std::conj(zr) * i) / (2.0 * std::sqrt(zr.real()));
      case Waves::pseudo:
        return std::sqrt(zr.real()) / (2.0 * std::abs(zr)) * (incident ? v + zr * i : v - zr * i);
    }
    return Complex{};
  };
  Mat2 a{}, b{};
  for (int column = 1; column <= 2; ++column) {
    const Complex i1 = column == 1 ? 1.0 : 0.0, i2 = column == 2 ? 1.0 : 0.0;
    const Complex v1 = z.m11 * i1 + z.m12 * i2, v2 = z.m21 * i1 + z.m22 * i2;
    a(1, column) = wave(v1, i1, ref.z1, true);
    a(2, column) = wave(v2, i2, ref.z2, true);
    b(1, column) = wave(v1, i1, ref.z1, false);
    b(2, column) = wave(v2, i2, ref.z2, false);
  }
  return b * inverse(a);
}

const Waves ALL_WAVES[] = {Waves::traveling, Waves::power, Waves::pseudo};

TEST(Reference, ComplexPortsFollowTheWaveDefinitions) {
  const Reference refs[] = {Reference{}, Reference{{30.0, -20.0}, {75.0, 40.0}},
                            Reference{{392.36, 0.23}, {275.0, -1.5}}};
  for (const Mat2& s : {test::bfu520_900(), test::odd_device()}) {
    const Mat2 z = s_to_z(s);
    for (const Reference& ref : refs) {
      for (Waves w : ALL_WAVES) {
        const Mat2 want = s_by_waves(z, ref, w);
        EXPECT_LT(distance(z_to_s(z, ref, w), want), 1e-13) << int(w);
        EXPECT_LT(distance(s_to_z(want, ref, w), z), 1e-12 * std::abs(z.m21)) << int(w);
      }
    }
  }
}

TEST(Reference, RealPortsAgreeWithTheClosedForms) {
  for (Waves w : ALL_WAVES) {
    const Mat2 s = test::bfu520_2000();
    EXPECT_LT(distance(s_to_z(s, Reference{75.0}, w), s_to_z(s, 75.0)), 1e-12);
    EXPECT_LT(distance(renormalise(s, Reference{}, Reference{75.0}, w), z_to_s(s_to_z(s), 75.0)), 1e-14);
    EXPECT_LT(distance(renormalise(s, Reference{}, Reference{}, w), s), 1e-14);
  }
}

TEST(Reference, PowerWavesGiveTheTransducerGainBetweenThePortImpedances) {
  // With power waves |S21|^2 is the gain from a source of z1 into a load of z2.
  const Reference ref{{30.0, -20.0}, {75.0, 40.0}};
  const Mat2 z = s_to_z(test::bfu520_900());
  const Mat2 s = z_to_s(z, ref, Waves::power);
  EXPECT_NEAR(std::norm(s.m21), test::transducer_gain(z, ref.z1, ref.z2), 1e-12 * std::norm(s.m21));
  // And S11 vanishes where port 1 presents z1*.
  const Complex zin = test::input_impedance(z, ref.z2);
  EXPECT_LT(std::abs(z_to_s(z, Reference{std::conj(zin), ref.z2}, Waves::power).m11), 1e-14);
}

struct FieldSolverRow {
  const char* file;
  Mat2 s;           // as the file gives it, referred to its port impedances
  Reference ports;  // its "Port Impedance" comment
  Mat2 at_50;       // the published values at 50 ohms (traveling waves)
};

// The first rows of the two "Data is not renormalized" files of the port impedance folder,
// with the values expected.json gives for them.
const FieldSolverRow ROWS[] = {
    {"hfss_twoport_not_renormalized.s2p",
     test::s_from_file(test::ma(0.00704607529970448, -86.1700776742048),
                       test::ma(0.984080364193039, -108.439410263506),
                       test::ma(0.984080364196934, -108.439410263507),
                       test::ma(0.00694751014337044, -85.9407145828164)),
     {{49.6880494439638, -0.112098324722594}, {49.626538212863, -0.112974315275203}},
     test::s_from_file({-0.006221820256826731, -0.006861976254568225},
                       {-0.3113159495705308, -0.9335355303384515},
                       {-0.3113159495717792, -0.9335355303421412},
                       {-0.006334332613938907, -0.007123957513858525})},
    {"waveguide_not_renormalized.s2p",
     test::s_from_file(test::ma(0.00711124584352602, 4.54774760693356),
                       test::ma(0.988928009734232, 94.3765029698515),
                       test::ma(0.988928009734242, 94.3765029698522),
                       test::ma(0.00698360479377925, -1.01012800241532)),
     {{392.359437943816, 0.231873922920449}, {392.391998187176, 0.232014222252011}},
     test::s_from_file({0.9654744527519407, 0.018453719828838207},
                       {-0.004877763954805437, 0.24898794258325502},
                       {-0.004877763954808448, 0.24898794258325738},
                       {0.965438163060466, 0.01828095342570998})},
};

TEST(Reference, FieldSolverExportsRenormaliseToThePublishedValues) {
  for (const FieldSolverRow& row : ROWS) {
    EXPECT_LT(distance(renormalise(row.s, row.ports, Reference{}), row.at_50), 1e-12) << row.file;
  }
}

}  // namespace
}  // namespace twoport
