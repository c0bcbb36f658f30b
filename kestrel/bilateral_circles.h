#pragma once
// Non-unilateral constant-gain circles (NU): the circle of load reflection
// coefficients on which the operating power gain of the bilateral two-port
// equals a given gain. Worked from the polar S-parameters alone.
#include "kestrel/two_port.h"
#include "numeric/checked.h"

namespace kestrel {

struct BilateralCircle {
    float G = 0, g = 0;  // the gain, linear, and normalised by |S21|^2
    float DELTA_RE = 0, DELTA_IM = 0, DELTA_MAG = 0, DELTA_ANG = 0;
    float D2 = 0;
    float C2_RE = 0, C2_IM = 0, C2_MAG = 0, C2_ANG = 0;
    float DENOMINATOR = 0;  // D2 g + 1; its sign carries into distance and radius
    // A gain above what the device can deliver has no circle.
    bool reachable = true;
    float DISTANCE = 0, ANGLE = 0, RADIUS = 0;
    // All or nothing: the report shows the circle only when every value exists.
    enum class Value { CIRCLE };
    numeric::Stop<Value> stop;
};

// From the magnitudes and angles of the S-parameters only.
BilateralCircle bilateral_circle(const TwoPortData& dev, float gain_db);

}  // namespace kestrel
