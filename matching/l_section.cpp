#include "matching/l_section.h"

#include "matching/reactance.h"

namespace matching {
namespace {

using numeric::quotient;
using numeric::root;
using numeric::single;

// The excess of the source's parallel-equivalent resistance (Ri² + Xi²) / Ri
// over Ro, as a ratio: the square of the L-section's Q.
float square_of_Q(float Ri, float Xi, float Ro) {
    Wide ratio = quotient(Xi, Ri);
    return single(quotient((ratio * ratio + 1) * Ri, Ro) - 1);
}

LSolution solution(float Ri, float Xi, float Ro, float Xo, float Q) {
    LSolution s;
    s.Q = Q;
    // A zero divisor: the source already has the parallel resistance Ro.
    s.Xp = shunt(Wide(Ri) * Ri + Wide(Xi) * Xi, Wide(Q) * Ri + Xi);
    s.Xs.X = reactance(Wide(Q) * Ro - Xo);
    return s;
}

LValue after(LValue v, int k) { return static_cast<LValue>(static_cast<int>(v) + k); }

// One arrangement, from the point of view of the side where the shunt
// element sits (Ri, Xi) towards the other side (Ro, Xo); its values start
// at `D`. The first solution printed takes the root of sign `first_sign`.
// Returns false when a fault stopped the section.
bool arrange(const numeric::FaultScope& scope, LSection& r, LArrangement& a, LValue D, float Ri,
             float Xi, float Ro, float Xo, float first_sign) {
    a.D = square_of_Q(Ri, Xi, Ro);
    if (scope.stops(r.stop, D)) return false;
    if (!(a.D > 0)) return true;
    a.solved = true;
    float Q = single(root(a.D));
    int k = 1;
    for (float q : {first_sign * Q, -first_sign * Q}) {
        LSolution s = solution(Ri, Xi, Ro, Xo, q);
        if (scope.stops(r.stop, after(D, k++))) return false;
        a.solutions.push_back(s);
    }
    return true;
}

}  // namespace

LSection l_section(float Ri, float Xi, float Ro, float Xo) {
    numeric::FaultScope scope;
    LSection r;
    r.series = series_match(Ri, Xi, Ro, Xo);
    if (scope.stops(r.stop, LValue::series)) {
        r.series = {};
        return r;
    }
    if (r.series.match != Match::network) return r;
    if (!arrange(scope, r, r.at_input, LValue::input_D, Ri, Xi, Ro, Xo, +1)) return r;
    // Source and load exchanged: the shunt element now sits on the load
    // side, and this arrangement begins with the negative root.
    arrange(scope, r, r.at_output, LValue::output_D, Ro, Xo, Ri, Xi, -1);
    return r;
}

}  // namespace matching
