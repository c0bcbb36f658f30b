#pragma once
// Stability circles: the terminations at which the other port's |Γ| = 1.
// Where the boundary is a straight line (|S22| = |Δ| for the output circle,
// |S11| = |Δ| for the input one) the circle is not finite and stable_inside is
// false: ask |Γin| < 1 or |Γout| < 1 of a termination directly.

#include "twoport/circle.h"

namespace twoport {

struct StabilityCircle {
  Circle circle;
  // True when the terminations inside the circle are the stable ones
  // (|Γ| < 1 at the other port), false when those outside are. The circle
  // itself is the boundary, where |Γ| = 1.
  bool stable_inside = false;
};

// On the ΓS chart: the sources at which |Γout| = 1.
StabilityCircle input_stability_circle(const Mat2& s);

// On the ΓL chart: the loads at which |Γin| = 1.
StabilityCircle output_stability_circle(const Mat2& s);

}  // namespace twoport
