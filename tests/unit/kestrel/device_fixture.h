#pragma once
// Test devices entered as a polar hand entry would enter them.
#include "console/fault.h"
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/terminations.h"

namespace kestrel::testing {

struct Polar {
    float mag, ang;
};

// S11, S21, S12, S22 in the hand-entry order; derived quantities computed.
inline State polar_device(Polar s11, Polar s21, Polar s12, Polar s22) {
    console::clear_faults();
    State s;
    auto set = [&](int i, int j, Polar p) {
        s.device.two_port.S(i, j).mag = p.mag;
        s.device.two_port.S(i, j).ang = p.ang;
        s.device.two_port.S(i, j).re = POLRE(p.mag, p.ang);
        s.device.two_port.S(i, j).im = POLIM(p.mag, p.ang);
    };
    set(1, 1, s11);
    set(2, 1, s21);
    set(1, 2, s12);
    set(2, 2, s22);
    DerivedQuantities(s);
    return s;
}

// A bipolar transistor at 1 GHz.
inline State device_a() { return polar_device({0.6f, -160}, {3.0f, 80}, {0.045f, 16}, {0.5f, -30}); }

// Source and load in ohms, as the entry stores them (without the 1E-4 rule).
inline void terminate(State& s, float rs, float xs, float rl, float xl) {
    s.T.ZS = {rs / 50, xs / 50};
    s.T.ZL = {rl / 50, xl / 50};
    s.T.GAMMAS = reflection_of(s.T.ZS);
    s.T.GAMMAL = reflection_of(s.T.ZL);
}

// The message of the arithmetic fault that `f` raises, or "" for none.
template <class F>
std::string fault_of(const F& f) {
    console::clear_faults();
    try {
        f();
    } catch (const console::ArithmeticFault& fault) {
        return fault.message;
    }
    return "";
}

}  // namespace kestrel::testing
