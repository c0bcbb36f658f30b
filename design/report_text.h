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

// The band's frequencies in the report's unit (the file's, or for a band
// of GHz in a file in Hz the unit that suits it), in the one frequency text
// of reports and pictures: the digits the file wrote, more only where two
// neighbours of the band need them to differ, never an exponent ("915",
// "0.03", "12").
struct Frequencies {
    double unit_hz = 1;
    int digits = 0;
    std::string operator()(double hz) const;
};
Frequencies frequencies(const BandInput& band);
std::string frequency(const BandInput& band, double hz);
// Rounded to `significant` digits, for a frequency worked out between two
// of the band's: "850.2".
std::string frequency(const BandInput& band, double hz, int significant);
std::string unit(const BandInput& band);  // the report's unit: "MHZ"
// " .089 AT 161.2 DEG"
std::string polar(const twoport::Complex& z);
// " 42.1 + J 6.3 OHMS"
std::string ohms(const twoport::Complex& z);

}  // namespace design::report
