/*
 * Computes transducer, voltage, operating and available power gains from the S-parameters and the
 * terminations' reflection coefficients. Each public function works through its values in report
 * order inside one numeric::FaultScope, and a fault found by scope.stops is noted in the result's
 * stop and ends the work. Values after that point keep their initial 0, so a caller has to ask
 * stop.reached before using one.
 */
#include "kestrel/gains.h"

#include "kestrel/complex.h"
#include "kestrel/impedance.h"
#include "kestrel/precision.h"

namespace kestrel {

using numeric::quotient;
using GainValue = TransducerGains::Value;

namespace {

// GT = |S21|^2 (1 - |GS|^2)(1 - |GL|^2) / |(1 - S11 GS)(1 - S22 GL) - S12S21 GS GL|^2.
float transducer_gain(const TwoPortData& dev, const Reflection& GS, const Reflection& GL) {
    Wide numerator = (square(dev.S(2, 1).mag) * (1 - square(GS.mag))) * (1 - square(GL.mag));
    const Complex A = one_minus(dev.S(1, 1).z() * GS.z());
    const Complex B = one_minus(dev.S(2, 2).z() * GL.z());
    // The S12S21 term couples the two ports. With S12 = 0 it vanishes, D becomes A * B and the
    // result agrees with unilateral_transducer_gain.
    const Complex D = A * B - dev.S12S21 * (GS.z() * GL.z());
    return single(quotient(numerator, square(mag(D))));
}

float unilateral_transducer_gain(const TwoPortData& dev, const Reflection& GS, const Reflection& GL) {
    const Complex A = one_minus(dev.S(1, 1).z() * GS.z());
    const Complex B = one_minus(dev.S(2, 2).z() * GL.z());
    Wide source = quotient(1 - square(GS.mag), square(mag(A)));
    Wide load = quotient(1 - square(GL.mag), square(mag(B)));
    return single((square(dev.S(2, 1).mag) * source) * load);
}

// Divisor shared by GUMAX and U: 0 when |S11| or |S22| is 1, negative when just one of them
// exceeds 1.
Wide mismatch(const TwoPortData& dev) { return (1 - square(dev.S(2, 2).mag)) * (1 - square(dev.S(1, 1).mag)); }

}  // namespace

TransducerGains transducer_gains(const TwoPortData& dev, const Reflection& GAMMAS, const Reflection& GAMMAL) {
    TransducerGains r;
    numeric::FaultScope scope;
    r.GT = transducer_gain(dev, GAMMAS, GAMMAL);
    if (scope.stops(r.stop, GainValue::GT)) return r;
    r.GTDB = power_db(r.GT);
    if (scope.stops(r.stop, GainValue::GTDB)) return r;
    r.GTU = unilateral_transducer_gain(dev, GAMMAS, GAMMAL);
    if (scope.stops(r.stop, GainValue::GTU)) return r;
    r.GTUDB = power_db(r.GTU);
    if (scope.stops(r.stop, GainValue::GTUDB)) return r;
    // This is GTU with GS = conj(S11) and GL = conj(S22): each side's (1 - m^2) / (1 - m^2)^2
    // reduces to 1 / (1 - m^2).
    r.GUMAX = single(quotient(square(dev.S(2, 1).mag), mismatch(dev)));
    if (scope.stops(r.stop, GainValue::GUMAX)) return r;
    r.GUMAXDB = power_db(r.GUMAX);
    if (scope.stops(r.stop, GainValue::GUMAXDB)) return r;
    const float m11 = dev.S(1, 1).mag, m12 = dev.S(1, 2).mag, m21 = dev.S(2, 1).mag, m22 = dev.S(2, 2).mag;
    // Magnitudes 0.5, 0.1, 2 and 0.5 for S11, S12, S21 and S22 give 0.05 / 0.5625, so U = 0.089,
    // UL = 0.843 and UH = 1.205.
    r.U = single(((quotient(m11, mismatch(dev)) * m12) * m21) * m22);
    if (scope.stops(r.stop, GainValue::U)) return r;
    // GT / GTU lies between 1 / (1 + U)^2 and 1 / (1 - U)^2.
    r.UL = single(quotient(1, square(1 + Wide(r.U))));
    if (scope.stops(r.stop, GainValue::UL)) return r;
    // U = 1 makes this divisor 0 while UL is still finite, so the two bounds are checked
    // separately.
    r.UH = single(quotient(1, square(1 - Wide(r.U))));
    scope.stops(r.stop, GainValue::UH);
    return r;
}

VoltageGain voltage_gain(const TwoPortData& dev, const Reflection& GAMMAL) {
    using VV = VoltageGain::Value;
    VoltageGain av;
    numeric::FaultScope scope;
    av.GAMMAIN = gamma_in(dev, GAMMAL);
    // GAMMAIN enters the divisor B below, so a fault in it has to end the work before AV is
    // formed.
    if (scope.stops(av.stop, VV::GAMMAIN)) return av;
    const Complex N = dev.S(2, 1).z() * one_plus(GAMMAL.z());
    const Complex B = one_minus(dev.S(2, 2).z() * GAMMAL.z()) * one_plus(av.GAMMAIN.z());
    const Complex AV = N / B;
    av.re = AV.re, av.im = AV.im;
    av.mag = mag(AV);
    av.phase = ang(AV);
    if (scope.stops(av.stop, VV::AV)) return av;
    av.AVDB = voltage_db(av.mag);
    scope.stops(av.stop, VV::AVDB);
    return av;
}

namespace {

// |S21|^2 (1 - |G|^2) / ((1 - |S(i,i)|^2) + |G|^2 (|S(j,j)|^2 - |DELTA|^2) - 2 Re(G C)),
// with (i, j, C) = (1, 2, C2) for the load and (2, 1, C1) for the source.
PowerGain power_gain(const TwoPortData& dev, const Reflection& G, int i, int j, const Complex& C) {
    using PV = PowerGain::Value;
    PowerGain r;
    numeric::FaultScope scope;
    Wide numerator = square(dev.S(2, 1).mag) * (1 - square(G.mag));
    float R = CMULRE(G.re, G.im, C.re, C.im);
    float delta = mag(dev.DELTA);
    // With G = 0 only 1 - |S(i,i)|^2 is left: |S21| = 2 and |S(i,i)| = 0.5 give 4 / 0.75 = 5.33.
    Wide denominator = (1 - square(dev.S(i, i).mag)) +
                       ((square(G.mag) * (square(dev.S(j, j).mag) - square(delta))) - 2 * Wide(R));
    r.G = single(quotient(numerator, denominator));
    if (scope.stops(r.stop, PV::G)) return r;
    r.GDB = power_db(r.G);
    scope.stops(r.stop, PV::GDB);
    return r;
}

}  // namespace

// The indices and C belong together: the load pairs (1, 2) with C2, the source (2, 1) with C1.
PowerGain operating_power_gain(const TwoPortData& dev, const Reflection& GAMMAL) {
    return power_gain(dev, GAMMAL, 1, 2, dev.C2);
}

PowerGain available_power_gain(const TwoPortData& dev, const Reflection& GAMMAS) {
    return power_gain(dev, GAMMAS, 2, 1, dev.C1);
}

}  // namespace kestrel
