#pragma once
// Noise-figure circles (NF): from the device's noise parameters, the circle
// of source reflection coefficients that give one noise figure.
#include "numeric/checked.h"

namespace kestrel {

// The noise parameters of one NF run.
struct NoiseParameters {
    float FMIN = 0;                   // minimum noise figure, linear
    float GOPT_MAG = 0, GOPT_ANG = 0;  // optimum source coefficient as typed
    float F50 = 0;                    // noise figure with a Z0 source, linear
};

struct NoiseCircle {
    enum class Value { CENTER, RADIUS };
    // A noise figure below the minimum has no circle.
    bool below_minimum = false;
    float FI = 0, Q = 0, RN4 = 0, N = 0;
    float CENTER_MAG = 0;  // the centre lies at the angle of GOPT
    float RADIUS = 0;
    numeric::Stop<Value> stop;
};

NoiseCircle noise_circle(const NoiseParameters& p, float nf_db);

}  // namespace kestrel
