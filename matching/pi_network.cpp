#include "matching/pi_network.h"

#include <utility>

#include "matching/reactance.h"

namespace matching {

using X = long double;
using numeric::quotient;
using numeric::root;
using numeric::single;

PiNetwork pi_network(float Ri, float Xi, float Ro, float Xo) {
    numeric::FaultScope scope;
    PiNetwork r;
    if ((X(Xi) * Xi + X(Ri) * Ri) * Ro < (X(Xo) * Xo + X(Ro) * Ro) * Ri) {
        r.exchanged = true;
        std::swap(Ri, Ro);
        std::swap(Xi, Xo);
    }
    float A = single(X(Xi) * Xi + X(Ri) * Ri);
    float B = single(X(Xo) * Xo + X(Ro) * Ro);
    r.D = single(quotient(A, X(Ri) * B) * Ro - 1);
    if (scope.stops(r.stop, PiValue::D)) return r;
    float Q = single(root(r.D));
    if (scope.stops(r.stop, PiValue::Q)) return r;
    PiValue at = PiValue::first;
    for (float q : {Q, -Q}) {
        PiSolution s;
        s.Q = q;
        s.Xa = shunt(A, X(q) * Ri + Xi);
        s.Xb.X = reactance(quotient(X(q) * B, Ro));
        s.Xc = shunt(B, Xo);
        if (scope.stops(r.stop, at)) return r;
        if (r.exchanged) std::swap(s.Xa, s.Xc);
        r.solutions.push_back(s);
        at = PiValue::second;
    }
    return r;
}

}  // namespace matching
