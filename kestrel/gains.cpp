#include "kestrel/gains.h"

#include "kestrel/complex.h"
#include "kestrel/precision.h"

namespace kestrel {

using console::quotient;

namespace {

// 1 - S(k,k) gamma, each part a single.
Complex one_minus(const TwoPortData& S, int k, const Reflection& gamma) {
    float p_re = CMULRE(S.SR[k][k], S.SI[k][k], gamma.re, gamma.im);
    float p_im = CMULIM(S.SR[k][k], S.SI[k][k], gamma.re, gamma.im);
    return Complex{single(1 - X(p_re)), single(-X(p_im))};
}

}  // namespace

float transducer_gain(const TwoPortData& S, const Reflection& GAMMAS, const Reflection& GAMMAL) {
    X numerator = (square(S.SM[2][1]) * (1 - square(GAMMAS.mag))) * (1 - square(GAMMAL.mag));
    Complex A = one_minus(S, 1, GAMMAS);
    Complex B = one_minus(S, 2, GAMMAL);
    Complex P{CMULRE(GAMMAS.re, GAMMAS.im, GAMMAL.re, GAMMAL.im),
              CMULIM(GAMMAS.re, GAMMAS.im, GAMMAL.re, GAMMAL.im)};
    Complex D{single(X(CMULRE(A.re, A.im, B.re, B.im)) - CMULRE(S.S12S21.re, S.S12S21.im, P.re, P.im)),
              single(X(CMULIM(A.re, A.im, B.re, B.im)) - CMULIM(S.S12S21.re, S.S12S21.im, P.re, P.im))};
    return single(quotient(numerator, square(CMAG(D.re, D.im))));
}

float unilateral_transducer_gain(const TwoPortData& S, const Reflection& GAMMAS,
                                 const Reflection& GAMMAL) {
    Complex A = one_minus(S, 1, GAMMAS);
    Complex B = one_minus(S, 2, GAMMAL);
    X source = quotient(1 - square(GAMMAS.mag), square(CMAG(A.re, A.im)));
    X load = quotient(1 - square(GAMMAL.mag), square(CMAG(B.re, B.im)));
    return single((square(S.SM[2][1]) * source) * load);
}

float maximum_unilateral_gain(const TwoPortData& S) {
    return single(quotient(square(S.SM[2][1]), (1 - square(S.SM[2][2])) * (1 - square(S.SM[1][1]))));
}

FigureOfMerit figure_of_merit(const TwoPortData& S) {
    FigureOfMerit m;
    X mismatch = (1 - square(S.SM[2][2])) * (1 - square(S.SM[1][1]));
    m.U = single(((quotient(S.SM[1][1], mismatch) * S.SM[1][2]) * S.SM[2][1]) * S.SM[2][2]);
    // GT / GTU lies between 1 / (1 + U)^2 and 1 / (1 - U)^2.
    m.UL = single(quotient(1, square(1 + X(m.U))));
    m.UH = single(quotient(1, square(1 - X(m.U))));
    return m;
}

VoltageGain voltage_gain(const TwoPortData& S, const Reflection& GAMMAL, const Reflection& GAMMAIN) {
    float l = single(1 + X(GAMMAL.re));
    Complex N{CMULRE(S.SR[2][1], S.SI[2][1], l, GAMMAL.im), CMULIM(S.SR[2][1], S.SI[2][1], l, GAMMAL.im)};
    Complex A = one_minus(S, 2, GAMMAL);
    float g = single(1 + X(GAMMAIN.re));
    Complex B{CMULRE(A.re, A.im, g, GAMMAIN.im), CMULIM(A.re, A.im, g, GAMMAIN.im)};
    VoltageGain av;
    av.re = CDIVRE(N.re, N.im, B.re, B.im);
    av.im = CDIVIM(N.re, N.im, B.re, B.im);
    av.mag = CMAG(av.re, av.im);
    av.phase = CANG(av.re, av.im);
    return av;
}

float power_gain(const TwoPortData& S, const Reflection& GAMMAL) {
    X numerator = square(S.SM[2][1]) * (1 - square(GAMMAL.mag));
    float R = CMULRE(GAMMAL.re, GAMMAL.im, S.C2.re, S.C2.im);
    float delta = CMAG(S.DELTA.re, S.DELTA.im);
    X denominator = (1 - square(S.SM[1][1])) +
                    ((square(GAMMAL.mag) * (square(S.SM[2][2]) - square(delta))) - 2 * X(R));
    return single(quotient(numerator, denominator));
}

float available_gain(const TwoPortData& S, const Reflection& GAMMAS) {
    X numerator = square(S.SM[2][1]) * (1 - square(GAMMAS.mag));
    float R = CMULRE(GAMMAS.re, GAMMAS.im, S.C1.re, S.C1.im);
    float delta = CMAG(S.DELTA.re, S.DELTA.im);
    X denominator = (1 - square(S.SM[2][2])) +
                    ((square(GAMMAS.mag) * (square(S.SM[1][1]) - square(delta))) - 2 * X(R));
    return single(quotient(numerator, denominator));
}

}  // namespace kestrel
