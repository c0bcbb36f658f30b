#pragma once
// The pieces of the design report's lines: numbers in the program's text,
// columns, frequencies and reflections, as the band report writes them.
#include <optional>
#include <string>

#include "design/band_input.h"
#include "twoport/mat2.h"

namespace design::report {

// A number rounded to `decimals` places in the program's number text
// (" .537", "-12.3"); "-" where there is no finite value.
std::string shown(double value, int decimals);
std::string shown(const std::optional<double>& value, int decimals);
// Right-aligned in `width` columns (at least one blank before).
void column(std::string& line, const std::string& text, int width);
// The frequency in the file's unit with the digits it needs: "915", "2.4".
std::string frequency(const BandInput& band, double hz);
std::string unit(const BandInput& band);  // "MHZ"
// " .089 AT 161.2 DEG"
std::string polar(const twoport::Complex& z);
// " 42.1 + J 6.3 OHMS"
std::string ohms(const twoport::Complex& z);

}  // namespace design::report
