#pragma once
// Unilateral constant-gain circles (GC): the device treated as unilateral,
// its transducer gain split into G0 = |S21|^2, a source factor GS and a load
// factor GL; the largest factors, the terminations that reach them, and the
// circles of one source and one load factor.
#include "kestrel/state.h"

namespace kestrel {

// The termination for the largest factor of one side: conj(S11) or conj(S22)
// and the impedance in ohms that gives it.
struct MaxGainTermination {
    float mag = 0, ang = 0;
    Complex Z;  // ZSMAX or ZLMAX
};

struct GainFactors {
    float G0 = 0, G0DB = 0;
    float GS = 0, GL = 0, GSDB = 0, GLDB = 0;
    float GSMAX = 0, GLMAX = 0, GSMAXDB = 0, GLMAXDB = 0;
    MaxGainTermination source, load;
};

struct GainCircles {
    float GSN = 0, DGS = 0, RGS = 0;  // source side: normalised factor, centre distance, radius
    float GLN = 0, DGL = 0, RGL = 0;  // load side
};

// The factors for the present terminations and the largest factors.
GainFactors gain_factors(const State& s);
// The steps of gain_factors in the order of the report's lines, so that a
// value without a finite result stops the report at the line that needs it.
void unilateral_factors(const State& s, GainFactors& f);         // G0, GS, GL
void factor_decibels(GainFactors& f);                             // G0DB, GSDB, GLDB
void largest_factors(const TwoPortData& S, GainFactors& f);       // GSMAX, GLMAX
void largest_factor_decibels(GainFactors& f);                     // GSMAXDB, GLMAXDB
void max_gain_terminations(const State& s, GainFactors& f);       // conj(S11), conj(S22)
// The circles of the factors GS and GL (linear) against their maxima.
GainCircles gain_circles(const TwoPortData& S, float GS, float GL, float GSMAX, float GLMAX);

}  // namespace kestrel
