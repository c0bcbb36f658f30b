#pragma once
// Constants the formulas share, as the programs store them.

namespace numeric {

// π rounded to single precision.
inline constexpr float PI = 3.1415927f;
static_assert(PI == static_cast<float>(3.14159265358979323846264L));

}  // namespace numeric
