#pragma once
// The two-port data of one transistor at one frequency, and the
// reflection coefficients the analyses take and give.
#include <array>
#include <cstddef>

#include "kestrel/complex.h"

namespace kestrel {

// A complex value held in rectangular and polar form (angle in degrees).
struct Phasor {
    float re = 0, im = 0, mag = 0, ang = 0;
    Complex z() const { return {re, im}; }
    friend bool operator==(const Phasor&, const Phasor&) = default;
};
using Reflection = Phasor;
using SParameter = Phasor;

struct TwoPortData {
    // S(i,j), i and j 1 or 2.
    SParameter& S(int i, int j) { return elements[index(i, j)]; }
    const SParameter& S(int i, int j) const { return elements[index(i, j)]; }

    // S11, S12, S21, S22: the file's order.
    std::array<SParameter, 4> elements{};
    // Derived quantities, written only by DerivedQuantities.
    Complex S12S21, S11S22, DELTA, C1, C2;

    friend bool operator==(const TwoPortData&, const TwoPortData&) = default;

private:
    static std::size_t index(int i, int j) { return static_cast<std::size_t>(2 * (i - 1) + (j - 1)); }
};

// The data with its derived quantities: S12 S21, S11 S22, DELTA = S11 S22 -
// S12 S21, C1 = S11 - DELTA conj(S22), C2 = S22 - DELTA conj(S11).
TwoPortData with_derived_quantities(TwoPortData dev);

}  // namespace kestrel
