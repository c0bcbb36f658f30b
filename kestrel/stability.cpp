#include "kestrel/stability.h"

#include "kestrel/circle_math.h"
#include "kestrel/complex.h"

namespace kestrel {

using console::quotient;
using console::root;
using console::single;
using namespace circle_math;

namespace {

float delta_mag(const TwoPortData& S) { return CMAG(S.DELTA.re, S.DELTA.im); }

// The optimum coefficient of one side from B (B1 or B2) and C (C1 or C2):
// the smaller root of the quadratic, as the reciprocal of the larger one.
// `terms` is the size of the squares that B is formed from, which bounds
// the rounding of B and C.
MatchSide match_side(float B, const Complex& C, float Z0, Wide terms) {
    MatchSide m;
    m.B = B;
    float c_mag = CMAG(C.re, C.im);
    // B^2 - 4|C|^2 = 4 |S12 S21|^2 (K^2 - 1): at K = 1 it is 0, and rounding
    // may leave it below 0 by a few units of |B| times the terms of B.
    float q = single(root(square(B) - square(c_mag) * 4, 2 * std::fabs(Wide(B)) * terms));
    Wide twice_c2 = square(c_mag) * 2;
    float r = B > 0 ? single(quotient(Wide(B) + q, twice_c2)) : single(quotient(Wide(B) - q, twice_c2));
    float w_re = single(Wide(C.re) * r);
    float w_im = single(-Wide(C.im) * r);
    m.mag = single(quotient(1, CMAG(w_re, w_im)));
    m.ang = CANG(w_re, w_im);
    m.re = POLRE(m.mag, m.ang);
    m.im = POLIM(m.mag, m.ang);
    float n_re = single(1 + Wide(m.re)), d_re = single(1 - Wide(m.re)), d_im = -m.im;
    m.R = single(Wide(Z0) * CDIVRE(n_re, m.im, d_re, d_im));
    m.X = single(Wide(Z0) * CDIVIM(n_re, m.im, d_re, d_im));
    return m;
}

// 1 - a b for complex a and b, each part a single.
Complex one_minus_product(float a_re, float a_im, float b_re, float b_im) {
    return Complex{single(1 - Wide(CMULRE(a_re, a_im, b_re, b_im))),
                   single(-Wide(CMULIM(a_re, a_im, b_re, b_im)))};
}

}  // namespace

StabilityFactor stability_factor(const TwoPortData& S) {
    console::clear_faults();  // each result reports the faults of its own formulas
    StabilityFactor k;
    Wide numerator = ((square(delta_mag(S)) - square(S.S(1, 1).mag)) - square(S.S(2, 2).mag)) + 1;
    Wide denominator = Wide(CMAG(S.S12S21.re, S.S12S21.im)) * 2;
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

namespace {

// The terms that B1 and B2 are formed from, which bound their rounding.
Wide match_terms(const TwoPortData& S) {
    return 1 + square(S.S(1, 1).mag) + square(S.S(2, 2).mag) + square(delta_mag(S));
}

}  // namespace

MatchSide source_match(const TwoPortData& S, float Z0) {
    console::clear_faults();  // each result reports the faults of its own formulas
    float B1 = single(((square(S.S(1, 1).mag) - square(S.S(2, 2).mag)) - square(delta_mag(S))) + 1);
    return match_side(B1, S.C1, Z0, match_terms(S));
}

MatchSide load_match(const TwoPortData& S, float Z0) {
    console::clear_faults();
    float B2 = single(((square(S.S(2, 2).mag) - square(S.S(1, 1).mag)) - square(delta_mag(S))) + 1);
    return match_side(B2, S.C2, Z0, match_terms(S));
}

ConjugateMatch conjugate_match(const TwoPortData& S, float Z0) {
    ConjugateMatch m;
    m.source = source_match(S, Z0);
    m.load = load_match(S, Z0);
    return m;
}

MatchGain match_gain(const TwoPortData& S, const ConjugateMatch& match) {
    console::clear_faults();  // each result reports the faults of its own formulas
    MatchGain m;
    const MatchSide& gs = match.source;
    const MatchSide& gl = match.load;
    Wide numerator = (square(S.S(2, 1).mag) * (1 - square(gs.mag))) * (1 - square(gl.mag));
    Complex A = one_minus_product(S.S(1, 1).re, S.S(1, 1).im, gs.re, gs.im);
    Complex B = one_minus_product(S.S(2, 2).re, S.S(2, 2).im, gl.re, gl.im);
    float P_re = CMULRE(gs.re, gs.im, gl.re, gl.im);
    float P_im = CMULIM(gs.re, gs.im, gl.re, gl.im);
    float D_re = single(Wide(CMULRE(A.re, A.im, B.re, B.im)) -
                        CMULRE(S.S12S21.re, S.S12S21.im, P_re, P_im));
    float D_im = single(Wide(CMULIM(A.re, A.im, B.re, B.im)) -
                        CMULIM(S.S12S21.re, S.S12S21.im, P_re, P_im));
    m.GT = single(quotient(numerator, square(CMAG(D_re, D_im))));
    m.GTDB = power_db(m.GT);
    return m;
}

namespace {

Wide load_denominator(const TwoPortData& S) { return square(S.S(2, 2).mag) - square(delta_mag(S)); }
Wide source_denominator(const TwoPortData& S) { return square(S.S(1, 1).mag) - square(delta_mag(S)); }
Wide transfer(const TwoPortData& S) { return Wide(S.S(1, 2).mag) * S.S(2, 1).mag; }  // the stored magnitudes, not |S12S21|

}  // namespace

void stability_conditions(const TwoPortData& S, StabilityCircles& c) {
    c.S11_MAG = S.S(1, 1).mag;
    c.S22_MAG = S.S(2, 2).mag;
}

void load_condition(const TwoPortData& S, StabilityCircles& c) {
    console::clear_faults();  // each result reports the faults of its own formulas
    c.LOAD_VALUE = single(std::fabs(quotient(transfer(S) - CMAG(S.C2.re, S.C2.im), load_denominator(S))));
}

void source_condition(const TwoPortData& S, StabilityCircles& c) {
    console::clear_faults();
    c.SOURCE_VALUE = single(std::fabs(quotient(transfer(S) - CMAG(S.C1.re, S.C1.im), source_denominator(S))));
}

namespace {

// One stability circle: the centre conj(S(j,j) - DELTA conj(S(i,i))) over
// the denominator, the radius |S12| |S21| over it; C2 (j = 2) and C1
// (j = 1) are formed afresh from DELTA.
void stability_circle(const TwoPortData& S, Wide denominator, int j, int i, float& MAG, float& ANG, float& R) {
    R = single(std::fabs(quotient(S.S(1, 2).mag, denominator) * S.S(2, 1).mag));
    const Complex& D = S.DELTA;
    float c_re = single(Wide(S.S(j, j).re) - CMULRE(D.re, D.im, S.S(i, i).re, -S.S(i, i).im));
    float c_im = single(Wide(S.S(j, j).im) - CMULIM(D.re, D.im, S.S(i, i).re, -S.S(i, i).im));
    float centre_re = single(quotient(c_re, denominator));
    float centre_im = single(quotient(-Wide(c_im), denominator));
    MAG = CMAG(centre_re, centre_im);
    ANG = CANG(centre_re, centre_im);
}

}  // namespace

void load_stability_circle(const TwoPortData& S, StabilityCircles& c) {
    console::clear_faults();
    stability_circle(S, load_denominator(S), 2, 1, c.CL_MAG, c.CL_ANG, c.RL);
}

void source_stability_circle(const TwoPortData& S, StabilityCircles& c) {
    console::clear_faults();
    stability_circle(S, source_denominator(S), 1, 2, c.CS_MAG, c.CS_ANG, c.RS);
}

StabilityCircles stability_circles(const TwoPortData& S) {
    StabilityCircles c;
    stability_conditions(S, c);
    load_condition(S, c);
    source_condition(S, c);
    load_stability_circle(S, c);
    source_stability_circle(S, c);
    return c;
}

}  // namespace kestrel
