#include "matching/pi_network.h"

#include <utility>

#include "console/fault.h"

namespace matching {
namespace {

using console::quotient;
using console::root;
using console::single;
using X = long double;

// A shunt reactance -numerator / divisor; a zero divisor means the shunt
// element is not needed at all (zero susceptance).
Element shunt(X numerator, X divisor) {
    Element e;
    if (divisor == 0)
        e.open = true;
    else
        e.X = single(-numerator / divisor) + 0.0f;  // + 0 turns a -0 into 0
    return e;
}

}  // namespace

PiNetwork pi_network(float Ri, float Xi, float Ro, float Xo) {
    PiNetwork result;
    try {
        if ((X(Xi) * Xi + X(Ri) * Ri) * Ro < (X(Xo) * Xo + X(Ro) * Ro) * Ri) {
            result.exchanged = true;
            std::swap(Ri, Ro);
            std::swap(Xi, Xo);
        }
        float A = single(X(Xi) * Xi + X(Ri) * Ri);
        float B = single(X(Xo) * Xo + X(Ro) * Ro);
        result.D = single(quotient(A, X(Ri) * B) * Ro - 1);
        float Q = single(root(result.D));
        for (float q : {Q, -Q}) {
            PiSolution s;
            s.Q = q;
            s.Xa = shunt(A, X(q) * Ri + Xi);
            s.Xb.X = single(quotient(X(q) * B, Ro)) + 0.0f;
            s.Xc = shunt(B, Xo);
            if (result.exchanged) std::swap(s.Xa, s.Xc);
            result.solutions.push_back(s);
        }
    } catch (const console::ArithmeticFault& fault) {
        result.fault = fault.message;
    }
    return result;
}

}  // namespace matching
