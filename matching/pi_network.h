#pragma once
// The pi network: a shunt reactance Xa on the source side, a series
// reactance Xb and a shunt reactance Xc on the load side, conjugately
// matching the source (Ri + jXi) to the load (Ro + jXo). The arithmetic
// works from the side with the larger parallel-equivalent resistance; the
// results come back in the order source to load. Two solutions, differing in
// the sign of Q.
#include <vector>

#include "matching/series_match.h"
#include "matching/values.h"
#include "numeric/checked.h"

namespace matching {

struct PiSolution {
    float Q = 0;
    Element Xa;  // shunt, source side
    Element Xb;  // series
    Element Xc;  // shunt, load side
};

// The values of a pi network in the order they are worked out.
enum class PiValue { series, D, Q, first, second };

struct PiNetwork {
    // Equal resistances: the series reactance alone (one solution, Xa and
    // Xc open), or no network (no solution).
    SeriesMatch series;
    bool exchanged = false;  // the load had the larger parallel-equivalent resistance
    float D = 0;             // the square of the network's Q
    std::vector<PiSolution> solutions;
    // A value without a finite result stops the rest; `solutions` holds
    // those worked out before it.
    numeric::Stop<PiValue> stop;
};

PiNetwork pi_network(float Ri, float Xi, float Ro, float Xo);

}  // namespace matching
