#include "kestrel/gains.h"

#include "kestrel/complex.h"
#include "kestrel/precision.h"

namespace kestrel {

using console::quotient;

namespace {

// 1 - S(k,k) gamma, each part a single.
Complex one_minus(const TwoPortData& S, int k, const Reflection& gamma) {
    float p_re = CMULRE(S.S(k, k).re, S.S(k, k).im, gamma.re, gamma.im);
    float p_im = CMULIM(S.S(k, k).re, S.S(k, k).im, gamma.re, gamma.im);
    return Complex{single(1 - Wide(p_re)), single(-Wide(p_im))};
}

}  // namespace

float transducer_gain(const TwoPortData& S, const Reflection& GAMMAS, const Reflection& GAMMAL) {
    Wide numerator = (square(S.S(2, 1).mag) * (1 - square(GAMMAS.mag))) * (1 - square(GAMMAL.mag));
    Complex A = one_minus(S, 1, GAMMAS);
    Complex B = one_minus(S, 2, GAMMAL);
    Complex P{CMULRE(GAMMAS.re, GAMMAS.im, GAMMAL.re, GAMMAL.im),
              CMULIM(GAMMAS.re, GAMMAS.im, GAMMAL.re, GAMMAL.im)};
    Complex D{single(Wide(CMULRE(A.re, A.im, B.re, B.im)) - CMULRE(S.S12S21.re, S.S12S21.im, P.re, P.im)),
              single(Wide(CMULIM(A.re, A.im, B.re, B.im)) - CMULIM(S.S12S21.re, S.S12S21.im, P.re, P.im))};
    return single(quotient(numerator, square(CMAG(D.re, D.im))));
}

float unilateral_transducer_gain(const TwoPortData& S, const Reflection& GAMMAS,
                                 const Reflection& GAMMAL) {
    Complex A = one_minus(S, 1, GAMMAS);
    Complex B = one_minus(S, 2, GAMMAL);
    Wide source = quotient(1 - square(GAMMAS.mag), square(CMAG(A.re, A.im)));
    Wide load = quotient(1 - square(GAMMAL.mag), square(CMAG(B.re, B.im)));
    return single((square(S.S(2, 1).mag) * source) * load);
}

float maximum_unilateral_gain(const TwoPortData& S) {
    return single(quotient(square(S.S(2, 1).mag), (1 - square(S.S(2, 2).mag)) * (1 - square(S.S(1, 1).mag))));
}

FigureOfMerit figure_of_merit(const TwoPortData& S) {
    FigureOfMerit m;
    Wide mismatch = (1 - square(S.S(2, 2).mag)) * (1 - square(S.S(1, 1).mag));
    m.U = single(((quotient(S.S(1, 1).mag, mismatch) * S.S(1, 2).mag) * S.S(2, 1).mag) * S.S(2, 2).mag);
    // GT / GTU lies between 1 / (1 + U)^2 and 1 / (1 - U)^2.
    m.UL = single(quotient(1, square(1 + Wide(m.U))));
    m.UH = single(quotient(1, square(1 - Wide(m.U))));
    return m;
}

VoltageGain voltage_gain(const TwoPortData& S, const Reflection& GAMMAL, const Reflection& GAMMAIN) {
    float l = single(1 + Wide(GAMMAL.re));
    Complex N{CMULRE(S.S(2, 1).re, S.S(2, 1).im, l, GAMMAL.im), CMULIM(S.S(2, 1).re, S.S(2, 1).im, l, GAMMAL.im)};
    Complex A = one_minus(S, 2, GAMMAL);
    float g = single(1 + Wide(GAMMAIN.re));
    Complex B{CMULRE(A.re, A.im, g, GAMMAIN.im), CMULIM(A.re, A.im, g, GAMMAIN.im)};
    VoltageGain av;
    av.re = CDIVRE(N.re, N.im, B.re, B.im);
    av.im = CDIVIM(N.re, N.im, B.re, B.im);
    av.mag = CMAG(av.re, av.im);
    av.phase = CANG(av.re, av.im);
    return av;
}

float power_gain(const TwoPortData& S, const Reflection& GAMMAL) {
    Wide numerator = square(S.S(2, 1).mag) * (1 - square(GAMMAL.mag));
    float R = CMULRE(GAMMAL.re, GAMMAL.im, S.C2.re, S.C2.im);
    float delta = CMAG(S.DELTA.re, S.DELTA.im);
    Wide denominator = (1 - square(S.S(1, 1).mag)) +
                    ((square(GAMMAL.mag) * (square(S.S(2, 2).mag) - square(delta))) - 2 * Wide(R));
    return single(quotient(numerator, denominator));
}

float available_gain(const TwoPortData& S, const Reflection& GAMMAS) {
    Wide numerator = square(S.S(2, 1).mag) * (1 - square(GAMMAS.mag));
    float R = CMULRE(GAMMAS.re, GAMMAS.im, S.C1.re, S.C1.im);
    float delta = CMAG(S.DELTA.re, S.DELTA.im);
    Wide denominator = (1 - square(S.S(2, 2).mag)) +
                    ((square(GAMMAS.mag) * (square(S.S(1, 1).mag) - square(delta))) - 2 * Wide(R));
    return single(quotient(numerator, denominator));
}

}  // namespace kestrel
