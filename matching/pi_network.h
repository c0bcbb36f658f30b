#pragma once
// The pi network: a shunt reactance Xa on the source side, a series
// reactance Xb and a shunt reactance Xc on the load side, conjugately
// matching the source (Ri + jXi) to the load (Ro + jXo). The arithmetic
// works from the side with the larger parallel-equivalent resistance; the
// results come back in the order source to load. Two solutions, differing in
// the sign of Q.
#include <optional>
#include <string>
#include <vector>

#include "matching/values.h"

namespace matching {

struct PiSolution {
    float Q = 0;
    Element Xa;  // shunt, source side
    Element Xb;  // series
    Element Xc;  // shunt, load side
};

struct PiNetwork {
    bool exchanged = false;  // the load had the larger parallel-equivalent resistance
    float D = 0;             // the square of the network's Q
    std::vector<PiSolution> solutions;
    // The message of a result without a finite value, after the solutions
    // computed before it.
    std::optional<std::string> fault;
};

PiNetwork pi_network(float Ri, float Xi, float Ro, float Xo);

}  // namespace matching
