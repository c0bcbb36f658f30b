/*
 * Checks the unilateral gain formulas against a circuit solved independently from the Z matrix,
 * then against the exact gain. The first test removes the feedback from the circuit and compares
 * gains over sixteen pairs of terminations; the second pins the figure of merit to a hand-worked
 * number; the third sweeps the phase of S12 and expects the ratio of true to unilateral gain to
 * touch both error bounds.
 */
#include "twoport/unilateral.h"

#include "twoport/convert.h"
#include "twoport/gains.h"

#include "devices.h"
#include "oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace twoport {
namespace {

const Complex TERMINATIONS[] = {{0.0, 0.0}, {0.3, -0.2}, {-0.6, 0.1}, {0.05, 0.7}};

TEST(Unilateral, GainIsTheCircuitsGainWithoutFeedback) {
  for (Mat2 s : {test::bfu520_900(), test::bfu520_2000(), test::odd_device()}) {
    const Mat2 bare = s;
    s.m12 = 0.0;
    const Mat2 z = s_to_z(s);
    for (Complex gs : TERMINATIONS)
      for (Complex gl : TERMINATIONS) {
        const double want =
            test::transducer_gain(z, test::impedance_of(gs, 50.0), test::impedance_of(gl, 50.0));
        // The engine gets the matrix with its feedback still in place while the circuit has none,
        // so this also fails if gtu lets S12 into its result.
        EXPECT_NEAR(gtu(bare, gs, gl), want, 1e-12 * want);
      }
    // Each share is largest with its port conjugately matched.
    EXPECT_NEAR(unilateral_source_gain(bare, std::conj(s.m11)), 1.0 / (1.0 - std::norm(s.m11)), 1e-14);
    EXPECT_NEAR(unilateral_load_gain(bare, std::conj(s.m22)), 1.0 / (1.0 - std::norm(s.m22)), 1e-14);
    EXPECT_LT(unilateral_source_gain(bare, 0.9 * std::conj(s.m11)), 1.0 / (1.0 - std::norm(s.m11)));
  }
}

TEST(Unilateral, FigureOfMeritOfAWorkedCase) {
  // |S11| 0.6, |S21| 3, |S12| 0.045, |S22| 0.5: U = 0.0405 / (0.64 * 0.75).
  const Mat2 s = test::s_from_file(test::ma(0.6, -160), test::ma(3.0, 80), test::ma(0.045, 16),
                                   test::ma(0.5, -30));
  EXPECT_NEAR(unilateral_figure_of_merit(s), 0.084375, 1e-15);
  Mat2 unilateral = s;
  unilateral.m12 = 0.0;
  EXPECT_EQ(unilateral_figure_of_merit(unilateral), 0.0);
}

TEST(Unilateral, BoundsAreReachedAsTheFeedbackTurns) {
  // With ΓS = S11*, ΓL = S22*, GT / GTU = 1 / |1 - x|^2 with |x| = U: turning
  // S12's phase takes it through both ends of the bracket.
  Mat2 s = test::bfu520_2000();
  const double u = unilateral_figure_of_merit(s);
  const UnilateralBounds b = unilateral_error_bounds(u);
  double lowest = INFINITY, highest = 0.0;
  const double m12 = std::abs(s.m12);
  for (int k = 0; k < 3600; ++k) {
    // Steps of 0.1 degrees pass within 0.05 degrees of each extreme; the ratio is flat there, so
    // the miss is of second order and stays inside the 1e-6 tolerance below.
    s.m12 = std::polar(m12, k * std::numbers::pi / 1800.0);
    const Complex gs = std::conj(s.m11), gl = std::conj(s.m22);
    const double ratio = gt(s, gs, gl) / gtu(s, gs, gl);
    lowest = std::min(lowest, ratio);
    highest = std::max(highest, ratio);
  }
  EXPECT_NEAR(lowest, b.low, 1e-6 * b.low);
  EXPECT_NEAR(highest, b.high, 1e-6 * b.high);
  EXPECT_LT(b.low, 1.0);
  EXPECT_GT(b.high, 1.0);
}

}  // namespace
}  // namespace twoport
