#pragma once
// The pieces of the design report's lines: numbers in the program's text,
// columns, frequencies and reflections, as the band report writes them.
#include <optional>
#include <string>

#include "console/table_text.h"
#include "design/band_input.h"
#include "twoport/mat2.h"

namespace design::report {

// Numbers and columns as every report table writes them.
using console::table::column;
using console::table::shown;

// The frequency in the file's unit with the digits it needs: "915", "2.4".
std::string frequency(const BandInput& band, double hz);
std::string unit(const BandInput& band);  // "MHZ"
// " .089 AT 161.2 DEG"
std::string polar(const twoport::Complex& z);
// " 42.1 + J 6.3 OHMS"
std::string ohms(const twoport::Complex& z);

}  // namespace design::report
