#pragma once
// Small arithmetic shared by the circle commands (GC, SC, NF, NU): the
// general power function for squares, decibels, and the radicand test.
#include <cfloat>
#include <cmath>

#include "console/fault.h"

namespace kestrel::circle_math {

using X = long double;

// Squares go through the general power function, as the formulas are written.
inline X sq(X x) { return std::pow(x, X(2)); }

// Power ratio in dB: (ln x / ln 10) * 10, the quotient of the logarithms first.
inline float power_db(float x) {
    return console::single(console::ln(x) / console::ln(10.0L) * 10);
}

// The power ratio of a value in dB: 10 raised to (dB / 10), the quotient first.
// It follows a typed value, so it starts with clear flags.
inline float ratio_of_db(float db) {
    console::clear_faults();
    return console::single(std::pow(X(10), X(db) / 10));
}

// A radicand that is negative only through the rounding of single precision
// (a few units in the last place of `scale`) stands for an exact 0.
inline bool rounds_to_zero_or_more(X radicand, X scale) {
    return radicand >= -4 * X(FLT_EPSILON) * std::fabs(scale);
}

}  // namespace kestrel::circle_math
