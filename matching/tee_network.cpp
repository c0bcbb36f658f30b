#include "matching/tee_network.h"

#include <utility>

#include "console/fault.h"

namespace matching {
namespace {

using console::quotient;
using console::root;
using console::single;
using X = long double;

}  // namespace

TeeNetwork tee_network(float Ri, float Xi, float Ro, float Xo) {
    TeeNetwork result;
    try {
        if (Ri < Ro) {
            result.exchanged = true;
            std::swap(Ri, Ro);
            std::swap(Xi, Xo);
        }
        float Q = single(root(quotient(Ri, Ro) - 1));
        for (float q : {Q, -Q}) {
            TeeSolution s;
            s.Q = q;
            s.XA.X = -Xi + 0.0f;  // the series element of the larger side only cancels its reactance
            if (q == 0)
                s.XB.open = true;  // equal resistances: only the reactances need cancelling
            else
                s.XB.X = single(quotient(Ri, q)) + 0.0f;
            s.XC.X = single(-(X(Ro) * q + Xo)) + 0.0f;
            if (result.exchanged) std::swap(s.XA, s.XC);
            result.solutions.push_back(s);
        }
    } catch (const console::ArithmeticFault& fault) {
        result.fault = fault.message;
    }
    return result;
}

}  // namespace matching
