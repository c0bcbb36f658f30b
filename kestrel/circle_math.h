#pragma once
// Arithmetic shared by the circle commands (GC, SC, NF, NU) beyond the
// precision rules of every formula.
#include <cfloat>
#include <cmath>

#include "kestrel/precision.h"

namespace kestrel::circle_math {

// The power ratio of a value in dB: 10 raised to (dB / 10), the quotient
// first. It follows a typed value, so it starts with clear flags.
inline float ratio_of_db(float db) {
    console::clear_faults();
    return single(std::pow(Wide(10), Wide(db) / 10));
}

// A radicand that is negative only through the rounding of single precision
// (a few units in the last place of `scale`) stands for an exact 0; the same
// bound as console::root uses.
inline bool rounds_to_zero_or_more(Wide radicand, Wide scale) {
    return radicand >= -4 * Wide(FLT_EPSILON) * std::fabs(scale);
}

}  // namespace kestrel::circle_math
