#include "kestrel/gain_circles.h"

#include "kestrel/circle_math.h"
#include "kestrel/complex.h"

namespace kestrel {

using console::quotient;
using console::root;
using console::single;
using namespace circle_math;

namespace {

// (1 - |G|^2) / |1 - S G|^2: the factor of one side for the termination G.
float side_factor(float s_re, float s_im, const Reflection& g) {
    float a_re = single(1 - Wide(CMULRE(s_re, s_im, g.re, g.im)));
    float a_im = single(-Wide(CMULIM(s_re, s_im, g.re, g.im)));
    float a_mag = CMAG(a_re, a_im);
    return single(quotient(1 - square(g.mag), square(a_mag)));
}

// conj(S) and Z0 (1 + conj S) / (1 - conj S).
MaxGainTermination max_gain_termination(float s_re, float s_im, float Z0) {
    MaxGainTermination t;
    t.mag = CMAG(s_re, -s_im);
    t.ang = CANG(s_re, -s_im);
    float n_re = single(1 + Wide(s_re)), n_im = -s_im;
    float d_re = single(1 - Wide(s_re)), d_im = s_im;
    t.Z.re = single(Wide(CDIVRE(n_re, n_im, d_re, d_im)) * Z0);
    t.Z.im = single(Wide(CDIVIM(n_re, n_im, d_re, d_im)) * Z0);
    return t;
}

// Centre distance and radius of the circle of the factor G against GMAX,
// for a side whose reflection has magnitude m.
void circle(float G, float GMAX, float m, float& GN, float& D, float& R) {
    GN = single(quotient(G, GMAX));
    Wide denominator = 1 - square(m) * (1 - Wide(GN));
    D = single(quotient(GN, denominator) * m);
    // At G = GMAX, 1 - GN is 0 and may come out a hair below it.
    R = single(quotient(root(1 - Wide(GN), 1) * (1 - square(m)), denominator));
}

}  // namespace

void unilateral_factors(const State& s, GainFactors& f) {
    console::clear_faults();  // each result reports the faults of its own formulas
    const TwoPortData& S = s.device.two_port;
    f.G0 = single(square(S.S(2, 1).mag));
    f.GS = side_factor(S.S(1, 1).re, S.S(1, 1).im, s.T.GAMMAS);
    f.GL = side_factor(S.S(2, 2).re, S.S(2, 2).im, s.T.GAMMAL);
}

void factor_decibels(GainFactors& f) {
    console::clear_faults();
    f.G0DB = power_db(f.G0);
    f.GSDB = power_db(f.GS);
    f.GLDB = power_db(f.GL);
}

void largest_factors(const TwoPortData& S, GainFactors& f) {
    console::clear_faults();
    f.GSMAX = single(quotient(1, 1 - square(S.S(1, 1).mag)));
    f.GLMAX = single(quotient(1, 1 - square(S.S(2, 2).mag)));
}

void largest_factor_decibels(GainFactors& f) {
    console::clear_faults();
    f.GSMAXDB = power_db(f.GSMAX);
    f.GLMAXDB = power_db(f.GLMAX);
}

void max_gain_terminations(const State& s, GainFactors& f) {
    console::clear_faults();
    f.source = max_gain_termination(s.device.two_port.S(1, 1).re, s.device.two_port.S(1, 1).im, Z0_OHMS);
    f.load = max_gain_termination(s.device.two_port.S(2, 2).re, s.device.two_port.S(2, 2).im, Z0_OHMS);
}

GainFactors gain_factors(const State& s) {
    GainFactors f;
    unilateral_factors(s, f);
    factor_decibels(f);
    largest_factors(s.device.two_port, f);
    largest_factor_decibels(f);
    max_gain_terminations(s, f);
    return f;
}

GainCircles gain_circles(const TwoPortData& S, float GS, float GL, float GSMAX, float GLMAX) {
    console::clear_faults();  // each result reports the faults of its own formulas
    GainCircles c;
    circle(GS, GSMAX, S.S(1, 1).mag, c.GSN, c.DGS, c.RGS);
    circle(GL, GLMAX, S.S(2, 2).mag, c.GLN, c.DGL, c.RGL);
    return c;
}

}  // namespace kestrel
