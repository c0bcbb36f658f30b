#pragma once
// Circles of constant available gain (ΓS chart) and operating gain (ΓL chart);
// the gains are linear ratios. A gain above what the two-port can give has no
// circle: the radius is NaN.

#include "twoport/circle.h"

namespace twoport {

// The sources ΓS at which GA(ΓS) = ga.
Circle ga_circle(const Mat2& s, double ga);

// The loads ΓL at which GP(ΓL) = gp.
Circle gp_circle(const Mat2& s, double gp);

}  // namespace twoport
