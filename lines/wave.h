#pragma once
// The free-space constants the line formulas share.
#include <numbers>

namespace lines {

inline constexpr double C0 = 299792458.0;                      // m/s
inline constexpr double MU0 = 4e-7 * std::numbers::pi;         // H/m (the SI value since 2019 within 1e-9)
inline constexpr double ETA0 = MU0 * C0;                       // ohms, 376.73

}  // namespace lines
