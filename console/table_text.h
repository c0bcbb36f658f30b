#pragma once
// The pieces of a report's table for people, as the band and design
// reports write them: a number rounded to its column's decimals in the
// program's number text, and columns aligned to the right.
#include <optional>
#include <string>

namespace console::table {

// A number rounded to `decimals` places in the program's number text
// (" .537", "-12.3"); "-" where there is no finite value.
std::string shown(double value, int decimals);
std::string shown(const std::optional<double>& value, int decimals);
// `text` right-aligned in `width` columns (at least one blank before).
void column(std::string& line, const std::string& text, int width);

}  // namespace console::table
