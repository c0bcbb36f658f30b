#pragma once
// A circle on a reflection-coefficient chart.

#include "twoport/mat2.h"

namespace twoport {

// Where the boundary is a straight line (the circle through infinity), the
// centre and radius are not finite.
struct Circle {
  Complex centre;
  double radius = 0.0;
};

}  // namespace twoport
