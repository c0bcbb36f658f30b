#pragma once
// Test devices entered as a polar hand entry would enter them.
#include <cmath>
#include <numbers>
#include <string>

#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/gains.h"
#include "kestrel/terminations.h"
#include "numeric/checked.h"
#include "twoport/mat2.h"

namespace kestrel::testing {

struct Polar {
    float mag, ang;
};

// S11, S21, S12, S22 in the hand-entry order; derived quantities computed.
inline State polar_device(Polar s11, Polar s21, Polar s12, Polar s22) {
    State s;
    auto set = [&](int i, int j, Polar p) {
        const Complex z = polar(p.mag, p.ang);
        s.device.two_port.S(i, j) = {z.re, z.im, p.mag, p.ang};
    };
    set(1, 1, s11);
    set(2, 1, s21);
    set(1, 2, s12);
    set(2, 2, s22);
    DerivedQuantities(s);
    return s;
}

// The same S-parameters in double precision, as the two-port engine (the
// tests' oracle) takes them.
inline twoport::Mat2 engine_s(Polar s11, Polar s21, Polar s12, Polar s22) {
    auto z = [](Polar p) { return std::polar<double>(p.mag, p.ang * std::numbers::pi / 180); };
    return {z(s11), z(s12), z(s21), z(s22)};
}

// A bipolar transistor at 1 GHz: S11, S21, S12, S22.
inline constexpr Polar DEVICE_A[4] = {{0.6f, -160}, {3.0f, 80}, {0.045f, 16}, {0.5f, -30}};
inline State device_a() { return polar_device(DEVICE_A[0], DEVICE_A[1], DEVICE_A[2], DEVICE_A[3]); }
inline twoport::Mat2 device_a_s() { return engine_s(DEVICE_A[0], DEVICE_A[1], DEVICE_A[2], DEVICE_A[3]); }

// Source and load in ohms, as the entry stores them (without the 1E-4 rule).
inline void terminate(State& s, float rs, float xs, float rl, float xl) {
    s.T.ZS = {rs / 50, xs / 50};
    s.T.ZL = {rl / 50, xl / 50};
    s.T.GAMMAS = reflection_of(s.T.ZS);
    s.T.GAMMAL = reflection_of(s.T.ZL);
}

// The message of the first fault of the formulas that `f` runs, or "" for none.
template <class F>
std::string fault_of(const F& f) {
    numeric::FaultScope scope;
    f();
    return std::string(numeric::message(scope.fault()));
}

// The message of where a result stopped, or "" for none.
template <class Value>
std::string message_of(const numeric::Stop<Value>& stop) {
    return std::string(numeric::message(stop.fault));
}

// TG for the terminations in force.
inline TransducerGains gains_of(const State& s) {
    return transducer_gains(s.device.two_port, s.T.GAMMAS, s.T.GAMMAL);
}

}  // namespace kestrel::testing
