#pragma once
// How far apart two matrices are: the largest magnitude of the difference
// of an entry.

#include "twoport/mat2.h"

#include <algorithm>
#include <cmath>

namespace twoport::test {

inline double distance(const Mat2& x, const Mat2& y) {
  double d = 0.0;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) d = std::max(d, std::abs(x(i, j) - y(i, j)));
  return d;
}

}  // namespace twoport::test
