#pragma once
// Arithmetic shared by the circle commands (GC, SC, NF, NU) beyond the
// precision rules of every formula.
#include <cfloat>
#include <cmath>

#include "kestrel/precision.h"

namespace kestrel::circle_math {

// The power ratio of a value in dB: 10 raised to (dB / 10), the quotient
// first.
inline float ratio_of_db(float db) { return single(std::pow(Wide(10), Wide(db) / 10)); }

// The same for a typed value, with the fault of its own formula.
inline Checked<float> typed_ratio_of_db(float db) {
    return checked([db] { return ratio_of_db(db); });
}

// A radicand that is negative only through the rounding of single precision
// (a few units in the last place of `scale`) stands for an exact 0; the same
// bound as numeric::root uses.
inline bool rounds_to_zero_or_more(Wide radicand, Wide scale) {
    return radicand >= -4 * Wide(FLT_EPSILON) * std::fabs(scale);
}

}  // namespace kestrel::circle_math
