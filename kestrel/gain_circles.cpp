#include "kestrel/gain_circles.h"

#include "kestrel/circle_math.h"
#include "kestrel/complex.h"

namespace kestrel {

using numeric::quotient;
using numeric::root;

namespace {

// (1 - |G|^2) / |1 - S G|^2: the factor of one side for the termination G.
float side_factor(const SParameter& S, const Reflection& G) {
    const Complex a = one_minus(S.z() * G.z());
    return single(quotient(1 - square(G.mag), square(mag(a))));
}

// conj(S) and Z0 (1 + conj S) / (1 - conj S).
MaxGainTermination max_gain_termination(const SParameter& S) {
    MaxGainTermination t;
    const Complex c = conj(S.z());
    t.mag = mag(c);
    t.ang = ang(c);
    const Complex n{single(1 + Wide(S.re)), -S.im}, d{single(1 - Wide(S.re)), S.im};
    t.Z = scaled(n / d, Z0_OHMS);
    return t;
}

// Centre distance and radius of the circle of the factor G against GMAX,
// for a side whose reflection has magnitude m.
void circle(float G, float GMAX, float m, float& GN, float& distance, float& radius) {
    GN = single(quotient(G, GMAX));
    Wide denominator = 1 - square(m) * (1 - Wide(GN));
    distance = single(quotient(GN, denominator) * m);
    // At G = GMAX, 1 - GN is 0 and may come out a hair below it.
    radius = single(quotient(root(1 - Wide(GN), 1) * (1 - square(m)), denominator));
}

}  // namespace

GainFactors gain_factors(const TwoPortData& dev, const Reflection& GAMMAS, const Reflection& GAMMAL) {
    using V = GainFactors::Value;
    GainFactors f;
    numeric::FaultScope scope;
    f.G0 = single(square(dev.S(2, 1).mag));
    f.GS = side_factor(dev.S(1, 1), GAMMAS);
    f.GL = side_factor(dev.S(2, 2), GAMMAL);
    if (scope.stops(f.stop, V::FACTORS)) return f;
    f.G0DB = power_db(f.G0);
    f.GSDB = power_db(f.GS);
    f.GLDB = power_db(f.GL);
    if (scope.stops(f.stop, V::FACTOR_DBS)) return f;
    f.GSMAX = single(quotient(1, 1 - square(dev.S(1, 1).mag)));
    f.GLMAX = single(quotient(1, 1 - square(dev.S(2, 2).mag)));
    if (scope.stops(f.stop, V::LARGEST)) return f;
    f.GSMAXDB = power_db(f.GSMAX);
    f.GLMAXDB = power_db(f.GLMAX);
    if (scope.stops(f.stop, V::LARGEST_DBS)) return f;
    f.source = max_gain_termination(dev.S(1, 1));
    f.load = max_gain_termination(dev.S(2, 2));
    scope.stops(f.stop, V::TERMINATIONS);
    return f;
}

GainCircles gain_circles(const TwoPortData& dev, float GS, float GL, float GSMAX, float GLMAX) {
    using V = GainCircles::Value;
    GainCircles c;
    numeric::FaultScope scope;
    circle(GS, GSMAX, dev.S(1, 1).mag, c.GSN, c.DGS, c.RGS);
    if (scope.stops(c.stop, V::SOURCE)) return c;
    circle(GL, GLMAX, dev.S(2, 2).mag, c.GLN, c.DGL, c.RGL);
    scope.stops(c.stop, V::LOAD);
    return c;
}

}  // namespace kestrel
