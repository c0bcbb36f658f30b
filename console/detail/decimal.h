#pragma once
// Exact decimal expansions of singles and their rounding, halves away from
// zero: the common ground of the number text and the pictures.
#include <string>

namespace console::detail {

// value = digits * 10^exp10; digits has no leading or trailing zeros, except
// that zero is the single digit "0" (exp10 0).
struct Decimal {
    bool negative = false;
    std::string digits = "0";
    int exp10 = 0;
    bool is_zero() const { return digits == "0"; }
    // The power of ten of the first digit.
    int leading_power() const { return exp10 + static_cast<int>(digits.size()) - 1; }
};

// The exact value of a finite single.
Decimal exact_decimal(float value);
// Rounded to at most `count` significant digits.
Decimal round_significant(Decimal d, int count);
// Rounded to `places` digits after the point.
Decimal round_places(Decimal d, int places);
// The integer part's digits (empty when it is 0) and exactly `places`
// fraction digits; the value must already be rounded to `places`.
void split_fixed(const Decimal& d, int places, std::string& integer, std::string& fraction);

}  // namespace console::detail
