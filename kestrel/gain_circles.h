#pragma once
// Unilateral constant-gain circles (GC): the device treated as unilateral,
// its transducer gain split into G0 = |S21|^2, a source factor GS and a load
// factor GL; the largest factors, the terminations that reach them, and the
// circles of one source and one load factor.
#include "kestrel/two_port.h"
#include "numeric/checked.h"

namespace kestrel {

// The termination for the largest factor of one side: conj(S11) or conj(S22)
// and the impedance in ohms that gives it.
struct MaxGainTermination {
    float mag = 0, ang = 0;
    Complex Z;  // ZSMAX or ZLMAX
};

// The values in the order of the report's lines.
struct GainFactors {
    enum class Value { FACTORS, FACTOR_DBS, LARGEST, LARGEST_DBS, TERMINATIONS };
    float G0 = 0, GS = 0, GL = 0;
    float G0DB = 0, GSDB = 0, GLDB = 0;
    float GSMAX = 0, GLMAX = 0;
    float GSMAXDB = 0, GLMAXDB = 0;
    MaxGainTermination source, load;
    numeric::Stop<Value> stop;
};

struct GainCircles {
    enum class Value { SOURCE, LOAD };
    float GSN = 0, DGS = 0, RGS = 0;  // source side: normalised factor, centre distance, radius
    float GLN = 0, DGL = 0, RGL = 0;  // load side
    numeric::Stop<Value> stop;
};

// The factors for the terminations given and the largest factors.
GainFactors gain_factors(const TwoPortData& dev, const Reflection& GAMMAS, const Reflection& GAMMAL);
// The circles of the factors GS and GL (linear) against their maxima.
GainCircles gain_circles(const TwoPortData& dev, float GS, float GL, float GSMAX, float GLMAX);

}  // namespace kestrel
