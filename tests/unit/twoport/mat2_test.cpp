#include "twoport/mat2.h"

#include <gtest/gtest.h>

namespace twoport {
namespace {

const Mat2 X{{1.0, 2.0}, {-0.5, 0.25}, {3.0, -1.0}, {0.0, 4.0}};
const Mat2 Y{{0.3, 0.0}, {1.0, 1.0}, {-2.0, 0.5}, {2.0, -3.0}};

void expect_near(const Mat2& got, const Mat2& want, double tol) {
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_LE(std::abs(got(i, j) - want(i, j)), tol) << i << j;
}

TEST(Mat2, OneBasedAccessNamesTheEntries) {
  EXPECT_EQ(X(1, 1), X.m11);
  EXPECT_EQ(X(1, 2), X.m12);
  EXPECT_EQ(X(2, 1), X.m21);
  EXPECT_EQ(X(2, 2), X.m22);
  Mat2 m{};
  m(2, 1) = 5.0;
  EXPECT_EQ(m.m21, Complex(5.0));
}

TEST(Mat2, ProductByHand) {
  // Row 1 of X times column 1 of Y: (1+2j)(0.3) + (-0.5+0.25j)(-2+0.5j).
  const Complex m11 = Complex(1, 2) * 0.3 + Complex(-0.5, 0.25) * Complex(-2, 0.5);
  EXPECT_LT(std::abs((X * Y).m11 - m11), 1e-15);
  expect_near(X * identity(), X, 0.0);
  expect_near(identity() * X, X, 0.0);
}

TEST(Mat2, InverseDeterminantAndTransposes) {
  expect_near(X * inverse(X), identity(), 1e-15);
  expect_near(inverse(X) * X, identity(), 1e-15);
  EXPECT_LT(std::abs(determinant(X * Y) - determinant(X) * determinant(Y)), 1e-13);
  EXPECT_EQ(conj_transpose(X).m12, std::conj(X.m21));
  expect_near(conj_transpose(X * Y), conj_transpose(Y) * conj_transpose(X), 1e-14);
  expect_near(hermitian_part(X), 0.5 * (X + conj_transpose(X)), 1e-15);
  expect_near(X - X, Mat2{}, 0.0);
  expect_near(diagonal(2.0, 3.0) * X, Mat2{2.0 * X.m11, 2.0 * X.m12, 3.0 * X.m21, 3.0 * X.m22}, 0.0);
}

}  // namespace
}  // namespace twoport
