#include "twoport/convert.h"

#include <gtest/gtest.h>

namespace twoport {
namespace {

TEST(Convert, SeriesResistorFromItsChainMatrix) {
  const Mat2 s = abcd_to_s({1.0, 50.0, 0.0, 1.0});
  EXPECT_NEAR(s.m11.real(), 50.0 / 150.0, 1e-15);
  EXPECT_NEAR(s(2, 1).real(), 100.0 / 150.0, 1e-15);
}

}  // namespace
}  // namespace twoport
