#pragma once
// The values of kestrel's options as typed: numbers, frequencies with their
// units, level lists, impedances. Pure: a text to a value, or none.
#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::cli {

// A frequency as typed: a number and, when a unit was given, hertz per unit
// (none: the file's unit).
struct FrequencyArg {
    double value = 0;
    std::optional<double> unit_hz;
    double hz(double file_unit_hz) const { return value * unit_hz.value_or(file_unit_hz); }
};

// A plain decimal number filling the whole text (sign, digits, point,
// exponent): no "inf", "nan" or hexadecimal.
std::optional<double> parse_decimal(std::string_view text);

// "1,2.5,3": decimal numbers between commas.
std::optional<std::vector<double>> parse_levels(const std::string& text);

// An impedance in ohms as "25+10j", "25-10j", "25+j10", "25,10" or "25"
// (spaces anywhere): a finite resistance above 0 and a finite reactance.
std::optional<std::complex<double>> parse_impedance(const std::string& text);

// "2.4GHz", "2400MHz", "2.4e9Hz", "2.4": a finite number not below 0 with an
// optional unit in any letter case.
std::optional<FrequencyArg> parse_frequency(const std::string& text);

// An inductance in henries as "0.8nH", "800pH", "1.2n", "1e-9H" or "1e-9":
// a finite number not below 0, an optional prefix (p, n, u, m) and an
// optional "H", in any letter case.
std::optional<double> parse_inductance(const std::string& text);

// Digits alone, filling the text, at most `most`.
std::optional<std::uint64_t> parse_whole_number(const std::string& text, std::uint64_t most);

}  // namespace kestrel::cli
