#pragma once
// An element of one part, the frequency of 915 MHz and a part's impedance
// there, for the design's tests.
#include <numbers>

#include "design/schematic.h"

namespace design::testing {

// The frequency most of the design's tests work at, and its angular frequency.
inline constexpr double F = 915e6;
inline constexpr double W = 2 * std::numbers::pi * F;

// A lossless part's impedance at W, written out here as the tests' own
// oracle: j omega L, or 1 / (j omega C).
inline Complex lossless_impedance(const Part& p) {
    return p.kind == Kind::L ? Complex(0, W * p.value) : Complex(0, -1 / (W * p.value));
}

inline Element element(Connection c, Kind kind, double value) {
    Element e;
    e.connection = c;
    e.parts[0].kind = kind;
    e.parts[0].value = value;
    return e;
}

}  // namespace design::testing
