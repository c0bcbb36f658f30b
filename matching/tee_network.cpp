#include "matching/tee_network.h"

#include <utility>

#include "matching/reactance.h"

namespace matching {

using numeric::quotient;
using numeric::root;
using numeric::single;

TeeNetwork tee_network(float Ri, float Xi, float Ro, float Xo) {
    numeric::FaultScope scope;
    TeeNetwork r;
    r.series = series_match(Ri, Xi, Ro, Xo);
    if (scope.stops(r.stop, TeeValue::series)) {
        r.series = {};
        return r;
    }
    if (r.series.match == Match::series_only) r.solutions.push_back({0, {r.series.X, false}, {0, true}, {0, false}});
    if (r.series.match != Match::network) return r;
    if (Ri < Ro) {
        r.exchanged = true;
        std::swap(Ri, Ro);
        std::swap(Xi, Xo);
    }
    float Q = single(root(quotient(Ri, Ro) - 1));
    if (scope.stops(r.stop, TeeValue::Q)) return r;
    TeeValue at = TeeValue::first;
    for (float q : {Q, -Q}) {
        TeeSolution s;
        s.Q = q;
        s.XA.X = -Xi + 0.0f;  // the series element of the larger side only cancels its reactance
        if (q == 0)
            s.XB.open = true;  // equal resistances: only the reactances need cancelling
        else
            s.XB.X = reactance(quotient(Ri, q));
        s.XC.X = reactance(-(Wide(Ro) * q + Xo));
        if (scope.stops(r.stop, at)) return r;
        if (r.exchanged) std::swap(s.XA, s.XC);
        r.solutions.push_back(s);
        at = TeeValue::second;
    }
    return r;
}

}  // namespace matching
