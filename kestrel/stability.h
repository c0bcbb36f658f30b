#pragma once
// Stability analysis (SC): the stability factor K, the simultaneous
// conjugate match when K is at least 1, the conditions for unconditional
// stability and the stability circles.
#include "kestrel/two_port.h"
#include "numeric/checked.h"

namespace kestrel {

struct StabilityFactor {
    // A unilateral device (|S12 S21| = 0) has no finite K: its sign is that
    // of the numerator, and a numerator of 0 leaves K undefined.
    enum Kind { finite, infinite, minus_infinite, undefined } kind = finite;
    float K = 0;  // when finite
    bool stable = false;  // K >= 1 (an infinite K included)
};

// One side of the match: the optimum reflection coefficient and the
// impedance in ohms that gives it.
struct MatchSide {
    float B = 0;  // B1 or B2
    float mag = 0, ang = 0, re = 0, im = 0;
    Complex Z;  // resistance and reactance
};

struct ConjugateMatch {
    MatchSide source, load;  // GMS, GML
};

// The transducer gain with both sides matched.
struct MatchGain {
    float GT = 0, GTDB = 0;
};

struct StabilityCircles {
    float S11_MAG = 0, S22_MAG = 0;       // conditions 1 and 2
    float LOAD_VALUE = 0, SOURCE_VALUE = 0;  // conditions 3 and 4: | |CL| - RL |, | |CS| - RS |
    float CL_MAG = 0, CL_ANG = 0, RL = 0;
    float CS_MAG = 0, CS_ANG = 0, RS = 0;
};

// The whole analysis; the match and its gain only when K.stable.
struct Stability {
    enum class Value { K, SOURCE_MATCH, LOAD_MATCH, MATCH_GAIN, LOAD_CONDITION, SOURCE_CONDITION, LOAD_CIRCLE,
                       SOURCE_CIRCLE };
    StabilityFactor K;
    ConjugateMatch match;
    MatchGain gain;
    StabilityCircles circles;
    numeric::Stop<Value> stop;
};

Stability stability(const TwoPortData& dev);

}  // namespace kestrel
