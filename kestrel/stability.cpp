#include "kestrel/stability.h"

#include "kestrel/circle_math.h"
#include "kestrel/complex.h"

namespace kestrel {

using numeric::quotient;
using numeric::root;
using StabilityValue = Stability::Value;

namespace {

float delta_mag(const TwoPortData& dev) { return mag(dev.DELTA); }

StabilityFactor stability_factor(const TwoPortData& dev) {
    StabilityFactor k;
    Wide numerator = ((square(delta_mag(dev)) - square(dev.S(1, 1).mag)) - square(dev.S(2, 2).mag)) + 1;
    Wide denominator = Wide(mag(dev.S12S21)) * 2;
    if (denominator == 0) {
        // Unilateral: K is +-infinite, or 0/0 when the numerator is 0 too.
        k.kind = numerator > 0   ? StabilityFactor::infinite
                 : numerator < 0 ? StabilityFactor::minus_infinite
                                 : StabilityFactor::undefined;
        k.stable = k.kind == StabilityFactor::infinite;
        return k;
    }
    k.K = single(numerator / denominator);
    k.stable = k.K >= 1;
    return k;
}

// The optimum coefficient of one side from B (B1 or B2) and C (C1 or C2):
// the smaller root of the quadratic, as the reciprocal of the larger one.
// `terms` is the size of the squares that B is formed from, which bounds
// the rounding of B and C.
MatchSide match_side(float B, const Complex& C, Wide terms) {
    MatchSide m;
    m.B = B;
    float c_mag = mag(C);
    // B^2 - 4|C|^2 = 4 |S12 S21|^2 (K^2 - 1): at K = 1 it is 0, and rounding
    // may leave it below 0 by a few units of |B| times the terms of B.
    float q = single(root(square(B) - square(c_mag) * 4, 2 * std::fabs(Wide(B)) * terms));
    Wide twice_c2 = square(c_mag) * 2;
    float r = B > 0 ? single(quotient(Wide(B) + q, twice_c2)) : single(quotient(Wide(B) - q, twice_c2));
    const Complex w{single(Wide(C.re) * r), single(-Wide(C.im) * r)};
    m.mag = single(quotient(1, mag(w)));
    m.ang = ang(w);
    const Complex g = polar(m.mag, m.ang);
    m.re = g.re, m.im = g.im;
    const Complex n{single(1 + Wide(m.re)), m.im}, d{single(1 - Wide(m.re)), -m.im};
    const Complex z = n / d;
    m.Z = {single(Wide(Z0_OHMS) * z.re), single(Wide(Z0_OHMS) * z.im)};
    return m;
}

// The terms that B1 and B2 are formed from, which bound their rounding.
Wide match_terms(const TwoPortData& dev) {
    return 1 + square(dev.S(1, 1).mag) + square(dev.S(2, 2).mag) + square(delta_mag(dev));
}

MatchSide source_match(const TwoPortData& dev) {
    float B1 = single(((square(dev.S(1, 1).mag) - square(dev.S(2, 2).mag)) - square(delta_mag(dev))) + 1);
    return match_side(B1, dev.C1, match_terms(dev));
}

MatchSide load_match(const TwoPortData& dev) {
    float B2 = single(((square(dev.S(2, 2).mag) - square(dev.S(1, 1).mag)) - square(delta_mag(dev))) + 1);
    return match_side(B2, dev.C2, match_terms(dev));
}

MatchGain match_gain(const TwoPortData& dev, const ConjugateMatch& match) {
    MatchGain m;
    const MatchSide& gs = match.source;
    const MatchSide& gl = match.load;
    const Complex GS{gs.re, gs.im}, GL{gl.re, gl.im};
    Wide numerator = (square(dev.S(2, 1).mag) * (1 - square(gs.mag))) * (1 - square(gl.mag));
    const Complex A = one_minus(dev.S(1, 1).z() * GS);
    const Complex B = one_minus(dev.S(2, 2).z() * GL);
    const Complex D = A * B - dev.S12S21 * (GS * GL);
    m.GT = single(quotient(numerator, square(mag(D))));
    m.GTDB = power_db(m.GT);
    return m;
}

Wide load_denominator(const TwoPortData& dev) { return square(dev.S(2, 2).mag) - square(delta_mag(dev)); }
Wide source_denominator(const TwoPortData& dev) { return square(dev.S(1, 1).mag) - square(delta_mag(dev)); }
// The stored magnitudes, not |S12S21|.
Wide transfer(const TwoPortData& dev) { return Wide(dev.S(1, 2).mag) * dev.S(2, 1).mag; }

// One stability circle: the centre conj(S(j,j) - DELTA conj(S(i,i))) over
// the denominator, the radius |S12| |S21| over it; C2 (j = 2) and C1
// (j = 1) are formed afresh from DELTA.
void stability_circle(const TwoPortData& dev, Wide denominator, int j, int i, float& MAG, float& ANG, float& R) {
    R = single(std::fabs(quotient(dev.S(1, 2).mag, denominator) * dev.S(2, 1).mag));
    const Complex c = dev.S(j, j).z() - dev.DELTA * conj(dev.S(i, i).z());
    const Complex centre{single(quotient(c.re, denominator)), single(quotient(-Wide(c.im), denominator))};
    MAG = mag(centre);
    ANG = ang(centre);
}

// The conditions and circles, after the match.
void circles(const TwoPortData& dev, Stability& r, const numeric::FaultScope& scope) {
    StabilityCircles& c = r.circles;
    c.S11_MAG = dev.S(1, 1).mag;
    c.S22_MAG = dev.S(2, 2).mag;
    c.LOAD_VALUE = single(std::fabs(quotient(transfer(dev) - mag(dev.C2), load_denominator(dev))));
    if (scope.stops(r.stop, StabilityValue::LOAD_CONDITION)) return;
    c.SOURCE_VALUE = single(std::fabs(quotient(transfer(dev) - mag(dev.C1), source_denominator(dev))));
    if (scope.stops(r.stop, StabilityValue::SOURCE_CONDITION)) return;
    stability_circle(dev, load_denominator(dev), 2, 1, c.CL_MAG, c.CL_ANG, c.RL);
    if (scope.stops(r.stop, StabilityValue::LOAD_CIRCLE)) return;
    stability_circle(dev, source_denominator(dev), 1, 2, c.CS_MAG, c.CS_ANG, c.RS);
    scope.stops(r.stop, StabilityValue::SOURCE_CIRCLE);
}

}  // namespace

Stability stability(const TwoPortData& dev) {
    Stability r;
    numeric::FaultScope scope;
    r.K = stability_factor(dev);
    if (scope.stops(r.stop, StabilityValue::K)) return r;
    if (r.K.stable) {
        r.match.source = source_match(dev);
        if (scope.stops(r.stop, StabilityValue::SOURCE_MATCH)) return r;
        r.match.load = load_match(dev);
        if (scope.stops(r.stop, StabilityValue::LOAD_MATCH)) return r;
        r.gain = match_gain(dev, r.match);
        if (scope.stops(r.stop, StabilityValue::MATCH_GAIN)) return r;
    }
    circles(dev, r, scope);
    return r;
}

}  // namespace kestrel
