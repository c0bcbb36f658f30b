#pragma once
// The line for a wanted impedance and electrical length: the width by
// bisection on the analysis itself (the impedance falls as the strip
// widens), the length from the line's phase constant.
#include <optional>

#include "lines/substrate.h"

namespace lines {

// The widest and narrowest strips the search tries, in heights: the
// formulas' own range is 0.01 to 100.
inline constexpr double WIDTH_LOW = 0.01, WIDTH_HIGH = 100;

// The width whose impedance at f is z0; none outside the range.
std::optional<double> width_for_z0(const Substrate& s, double z0, double f_hz);
// The length of a line of width w that is `degrees` long at f.
double length_for_angle(const Substrate& s, double w, double degrees, double f_hz);

}  // namespace lines
