#pragma once
// An element of one part and the frequency of 915 MHz, for the design's tests.
#include <numbers>

#include "design/schematic.h"

namespace design::testing {

// The frequency most of the design's tests work at, and its angular frequency.
inline constexpr double F = 915e6;
inline constexpr double W = 2 * std::numbers::pi * F;

inline Element element(Connection c, Kind kind, double value) {
    Element e;
    e.connection = c;
    e.parts[0].kind = kind;
    e.parts[0].value = value;
    return e;
}

}  // namespace design::testing
