#include "matching/l_section.h"

#include "console/fault.h"

namespace matching {
namespace {

using console::quotient;
using console::root;
using console::single;
using X = long double;

// The excess of the source's parallel-equivalent resistance (Ri² + Xi²) / Ri
// over Ro, as a ratio: the square of the L-section's Q.
float square_of_Q(float Ri, float Xi, float Ro) {
    X ratio = quotient(Xi, Ri);
    return single(quotient((ratio * ratio + 1) * Ri, Ro) - 1);
}

LSolution solution(float Ri, float Xi, float Ro, float Xo, float Q) {
    LSolution s;
    s.Q = Q;
    X divisor = X(Q) * Ri + Xi;
    if (divisor == 0)
        s.Xp.open = true;  // the source already has the parallel resistance Ro
    else
        s.Xp.X = single(-(X(Ri) * Ri + X(Xi) * Xi) / divisor) + 0.0f;
    s.Xs.X = single(X(Q) * Ro - Xo) + 0.0f;  // + 0 turns a -0 into 0
    return s;
}

// One arrangement, from the point of view of the side where the shunt
// element sits (Ri, Xi) towards the other side (Ro, Xo). The first solution
// printed takes the root of sign `first_sign`.
void arrange(LArrangement& a, float Ri, float Xi, float Ro, float Xo, int first_sign) {
    a.D = square_of_Q(Ri, Xi, Ro);
    if (!(a.D > 0)) return;
    a.solved = true;
    float Q = single(root(a.D));
    a.solutions.push_back(solution(Ri, Xi, Ro, Xo, first_sign * Q));
    a.solutions.push_back(solution(Ri, Xi, Ro, Xo, -first_sign * Q));
}

}  // namespace

LSection l_section(float Ri, float Xi, float Ro, float Xo) {
    LSection result;
    try {
        arrange(result.at_input, Ri, Xi, Ro, Xo, +1);
        // Source and load exchanged: the shunt element now sits on the load
        // side, and this arrangement begins with the negative root.
        arrange(result.at_output, Ro, Xo, Ri, Xi, -1);
    } catch (const console::ArithmeticFault& fault) {
        result.fault = fault.message;
    }
    return result;
}

}  // namespace matching
