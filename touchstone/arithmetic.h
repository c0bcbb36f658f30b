#pragma once
// How the reader carries its numbers: intermediates in extended precision;
// the screens' angles with the program's own single-precision degree.
#include "numeric/constants.h"

namespace touchstone {

using Wide = long double;

// 180 / PI with PI in single precision, rounded to single: the degrees in
// a radian as the screens' formulas take them.
inline float deg_per_rad_constant() {
    static const float value = static_cast<float>(180.0L / static_cast<Wide>(numeric::PI));
    return value;
}

}  // namespace touchstone
