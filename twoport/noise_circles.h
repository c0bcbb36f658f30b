#pragma once
// Circles of constant noise factor on the ΓS chart.

#include "twoport/circle.h"
#include "twoport/noise.h"

namespace twoport {

// The sources ΓS (against z0) at which the noise factor is f (linear). Below
// Fmin there is none: the radius is NaN; at Fmin the circle is the point Γopt.
Circle noise_circle(const NoiseParams& n, double f, double z0 = 50.0);

}  // namespace twoport
