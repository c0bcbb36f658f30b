#pragma once
// Stability analysis (SC): the stability factor K, the simultaneous
// conjugate match when K is at least 1, and the stability circles.
#include "kestrel/state.h"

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
    float R = 0, X = 0;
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

StabilityFactor stability_factor(const TwoPortData& S);
ConjugateMatch conjugate_match(const TwoPortData& S, float Z0);
// The two sides of conjugate_match, each on its own for the report.
MatchSide source_match(const TwoPortData& S, float Z0);  // GMS from B1 and C1
MatchSide load_match(const TwoPortData& S, float Z0);    // GML from B2 and C2
MatchGain match_gain(const TwoPortData& S, const ConjugateMatch& m);
StabilityCircles stability_circles(const TwoPortData& S);
// The steps of stability_circles in the order of the report's lines, so
// that a value without a finite result stops the report at its own line.
void stability_conditions(const TwoPortData& S, StabilityCircles& c);  // conditions 1 and 2
void load_condition(const TwoPortData& S, StabilityCircles& c);        // condition 3
void source_condition(const TwoPortData& S, StabilityCircles& c);      // condition 4
void load_stability_circle(const TwoPortData& S, StabilityCircles& c);    // CL, RL
void source_stability_circle(const TwoPortData& S, StabilityCircles& c);  // CS, RS

}  // namespace kestrel
