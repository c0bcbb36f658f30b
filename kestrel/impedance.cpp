/*
 * Finds the reflection coefficient seen at one port when the other is terminated, and turns it
 * into an impedance. One routine serves both directions by swapping port indices. gamma_in and
 * gamma_out open no FaultScope, leaving faults to the caller's, while input_impedance and
 * output_impedance record theirs in the returned stop.
 */
#include "kestrel/impedance.h"

#include "kestrel/complex.h"
#include "kestrel/precision.h"

namespace kestrel {

namespace {

// S(own, own) + S12S21 gamma / (1 - S(other, other) gamma); `own` is the
// port seen, `other` the far port whose termination is gamma.
Reflection through_device(const TwoPortData& dev, int own, int other, const Reflection& gamma) {
    // A termination of 0 makes q zero, leaving just S(own, own).
    const Complex q = (dev.S12S21 * gamma.z()) / one_minus(dev.S(other, other).z() * gamma.z());
    const Complex g = dev.S(own, own).z() + q;
    return Reflection{g.re, g.im, mag(g), ang(g)};
}

PortImpedance port_impedance(const TwoPortData& dev, int own, int other, const Reflection& gamma) {
    using V = PortImpedance::Value;
    PortImpedance r;
    numeric::FaultScope scope;
    r.GAMMA = through_device(dev, own, other, gamma);
    // Z is derived from GAMMA, so a fault here must return before the conversion.
    if (scope.stops(r.stop, V::GAMMA)) return r;
    r.Z = impedance_of(r.GAMMA, Z0_OHMS);
    scope.stops(r.stop, V::Z);
    return r;
}

}  // namespace

Reflection gamma_in(const TwoPortData& dev, const Reflection& GAMMAL) { return through_device(dev, 1, 2, GAMMAL); }

Reflection gamma_out(const TwoPortData& dev, const Reflection& GAMMAS) { return through_device(dev, 2, 1, GAMMAS); }

Complex impedance_of(const Reflection& gamma, float Z0) {
    const Complex n{single(1 + Wide(gamma.re)), gamma.im};
    // gamma = 0.5 with Z0 = 50 gives 1.5 / 0.5 * 50 = 150 ohms; gamma = 1 makes d zero.
    const Complex d{single(1 - Wide(gamma.re)), single(-Wide(gamma.im))};
    return scaled(n / d, Z0);
}

PortImpedance input_impedance(const TwoPortData& dev, const Reflection& GAMMAL) {
    return port_impedance(dev, 1, 2, GAMMAL);
}

PortImpedance output_impedance(const TwoPortData& dev, const Reflection& GAMMAS) {
    return port_impedance(dev, 2, 1, GAMMAS);
}

}  // namespace kestrel
