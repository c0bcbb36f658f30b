/*
 * Turns frequencies into plain decimal text by rounding in scientific form and then placing the
 * point by hand. frequency_text first scales hertz by display_unit; digits_apart calls
 * frequency_digits with more and more digits until two close neighbours read differently.
 */
#include "draw/frequency_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace draw {

std::string frequency_digits(double value, int significant) {
    if (!std::isfinite(value) || value == 0) return "0";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                   significant - 1).ptr;
    // d.ddd...e[+-]XX: the digits, and the power of ten of the first.
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    const int power = std::atoi(text.c_str() + e + 1);
    // With one significant digit there is no point to skip: "3e+00" has its e at index 1.
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    const int n = static_cast<int>(digits.size());
    // 0.03 has digits "3" and power -2, so one zero goes between the point and the 3.
    if (power < 0) return out + "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
    // 2400 has digits "24" and power 3: four places before the point, so two zeros are added.
    if (n <= power + 1) return out + digits + std::string(static_cast<std::size_t>(power + 1 - n), '0');
    const auto point = static_cast<std::size_t>(power + 1);
    return out + digits.substr(0, point) + "." + digits.substr(point);
}

int digits_apart(double lower, double upper) {
    // Neighbours further apart than this differ in the first 14 digits.
    if (!(std::fabs(upper - lower) <= 1e-13 * std::fmax(std::fabs(lower), std::fabs(upper)))) return FILE_DIGITS;
    for (int digits = FILE_DIGITS; digits < 17; ++digits)
        if (frequency_digits(lower, digits) != frequency_digits(upper, digits)) return digits;
    // Equal values end here too, since no number of digits tells them apart.
    return 17;
}

DisplayUnit display_unit(double hz) {
    if (hz >= 1e9) return {1e9, "GHz"};
    if (hz >= 1e6) return {1e6, "MHz"};
    if (hz >= 1e3) return {1e3, "kHz"};
    return {1, "Hz"};
}

std::string frequency_text(double hz) {
    const DisplayUnit unit = display_unit(hz);
    return frequency_digits(hz / unit.hz) + " " + unit.name;
}

}  // namespace draw
