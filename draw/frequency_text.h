#pragma once
// Frequencies as people read them, the same in every report and picture:
// the digits of the value (never an exponent), in the file's unit or in
// the unit that suits the value.
#include <string>

namespace draw {

// Significant digits that give back what a file wrote (a frequency read in
// its unit, turned to hertz and back, keeps 15 digits) without the binary
// tail of the conversion.
inline constexpr int FILE_DIGITS = 15;

// `value` rounded to `significant` digits, trailing zeros dropped, in plain
// notation: 2400000001, 1.775, 0.03, 0.
std::string frequency_digits(double value, int significant = FILE_DIGITS);

// The digits (FILE_DIGITS, or up to 17 for frequencies that close) that
// tell `lower` and `upper` apart.
int digits_apart(double lower, double upper);

// A frequency unit a person reads at a glance: the one that keeps `hz`
// below 1000 (a file's unit may be Hz for a band of GHz).
struct DisplayUnit {
    double hz;
    const char* name;
};
DisplayUnit display_unit(double hz);

// A frequency in its display unit, e.g. "14 GHz", "1.775 GHz".
std::string frequency_text(double hz);

}  // namespace draw
