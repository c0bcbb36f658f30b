#include "matching/pi_network.h"

#include <utility>

#include "matching/reactance.h"

namespace matching {

using numeric::quotient;
using numeric::root;
using numeric::single;

PiNetwork pi_network(float Ri, float Xi, float Ro, float Xo) {
    numeric::FaultScope scope;
    PiNetwork r;
    r.series = series_match(Ri, Xi, Ro, Xo);
    if (scope.stops(r.stop, PiValue::series)) {
        r.series = {};
        return r;
    }
    if (r.series.match == Match::series_only) r.solutions.push_back({0, {0, true}, {r.series.X, false}, {0, true}});
    if (r.series.match != Match::network) return r;
    if ((Wide(Xi) * Xi + Wide(Ri) * Ri) * Ro < (Wide(Xo) * Xo + Wide(Ro) * Ro) * Ri) {
        r.exchanged = true;
        std::swap(Ri, Ro);
        std::swap(Xi, Xo);
    }
    float A = single(Wide(Xi) * Xi + Wide(Ri) * Ri);
    float B = single(Wide(Xo) * Xo + Wide(Ro) * Ro);
    r.D = single(quotient(A, Wide(Ri) * B) * Ro - 1);
    if (scope.stops(r.stop, PiValue::D)) return r;
    float Q = single(root(r.D));
    if (scope.stops(r.stop, PiValue::Q)) return r;
    PiValue at = PiValue::first;
    for (float q : {Q, -Q}) {
        PiSolution s;
        s.Q = q;
        s.Xa = shunt(A, Wide(q) * Ri + Xi);
        s.Xb.X = reactance(quotient(Wide(q) * B, Ro));
        s.Xc = shunt(B, Xo);
        if (scope.stops(r.stop, at)) return r;
        if (r.exchanged) std::swap(s.Xa, s.Xc);
        r.solutions.push_back(s);
        at = PiValue::second;
    }
    return r;
}

}  // namespace matching
