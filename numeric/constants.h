#pragma once
// Constants the formulas share, as the programs store them.
#include <numbers>

namespace numeric {

// π in double precision (the band side) and in the long double of the
// extended intermediates.
inline constexpr double PI_DOUBLE = std::numbers::pi;
inline constexpr long double PI_WIDE = std::numbers::pi_v<long double>;
// π rounded to single precision, as the interactive analyses store it.
inline constexpr float PI = static_cast<float>(PI_DOUBLE);
static_assert(PI == 3.1415927f && PI == static_cast<float>(PI_WIDE));

}  // namespace numeric
