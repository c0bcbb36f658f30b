#pragma once
// An element of one part, the frequency of 915 MHz and a part's impedance
// there, and the distance of two matrices, for the design's tests.
#include <algorithm>
#include <complex>
#include <numbers>

#include "design/schematic.h"
#include "twoport/mat2.h"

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

// The largest difference between two matrices' entries.
inline double largest_difference(const twoport::Mat2& x, const twoport::Mat2& y) {
    return std::max({std::abs(x.m11 - y.m11), std::abs(x.m12 - y.m12), std::abs(x.m21 - y.m21),
                     std::abs(x.m22 - y.m22)});
}

}  // namespace design::testing
