#include "kestrel/impedance.h"

#include "kestrel/complex.h"
#include "kestrel/precision.h"

namespace kestrel {

namespace {

// S + S12S21 gamma / (1 - S_other gamma), part by part; `own` is the
// reflection of the port seen, `other` the one of the far port.
Reflection through_device(const TwoPortData& S, int own, int other, const Reflection& gamma) {
    float n_re = CMULRE(S.S12S21.re, S.S12S21.im, gamma.re, gamma.im);
    float n_im = CMULIM(S.S12S21.re, S.S12S21.im, gamma.re, gamma.im);
    float p_re = CMULRE(S.S(other, other).re, S.S(other, other).im, gamma.re, gamma.im);
    float p_im = CMULIM(S.S(other, other).re, S.S(other, other).im, gamma.re, gamma.im);
    float e_re = single(1 - Wide(p_re)), e_im = single(-Wide(p_im));
    float q_re = CDIVRE(n_re, n_im, e_re, e_im);
    float q_im = CDIVIM(n_re, n_im, e_re, e_im);
    Reflection g;
    g.re = single(Wide(S.S(own, own).re) + q_re);
    g.im = single(Wide(S.S(own, own).im) + q_im);
    g.mag = CMAG(g.re, g.im);
    g.ang = CANG(g.re, g.im);
    return g;
}

}  // namespace

Reflection gamma_in(const TwoPortData& S, const Reflection& GAMMAL) { return through_device(S, 1, 2, GAMMAL); }

Reflection gamma_out(const TwoPortData& S, const Reflection& GAMMAS) { return through_device(S, 2, 1, GAMMAS); }

Complex impedance_of(const Reflection& gamma, float Z0) {
    float a = single(1 + Wide(gamma.re)), c = single(1 - Wide(gamma.re)), d = single(-Wide(gamma.im));
    Complex z;
    z.re = single(Wide(CDIVRE(a, gamma.im, c, d)) * Z0);
    z.im = single(Wide(CDIVIM(a, gamma.im, c, d)) * Z0);
    return z;
}

}  // namespace kestrel
