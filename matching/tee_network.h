#pragma once
// The minimum-Q tee: a series reactance XA on the source side, a shunt
// reactance XB and a series reactance XC on the load side, conjugately
// matching the source (Ri + jXi) to the load (Ro + jXo) with the Q of an
// L-section between the two resistances. The arithmetic works from the side
// with the larger resistance; the results come back in the order source to
// load. Two solutions, differing in the sign of Q.
#include <vector>

#include "matching/series_match.h"
#include "matching/values.h"
#include "numeric/checked.h"

namespace matching {

struct TeeSolution {
    float Q = 0;
    Element XA;  // series, source side
    Element XB;  // shunt
    Element XC;  // series, load side
};

// The values of a tee in the order they are worked out.
enum class TeeValue { series, Q, first, second };

struct TeeNetwork {
    // Equal resistances: the series reactance alone, as XA (one solution,
    // XB open, XC of no reactance), or no network (no solution).
    SeriesMatch series;
    bool exchanged = false;  // the load resistance was the larger one
    std::vector<TeeSolution> solutions;
    // A value without a finite result stops the rest; `solutions` holds
    // those worked out before it.
    numeric::Stop<TeeValue> stop;
};

TeeNetwork tee_network(float Ri, float Xi, float Ro, float Xo);

}  // namespace matching
