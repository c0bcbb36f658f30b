#pragma once
// The shortest decimal text of a double that reads back to the same double:
// the form other tools (spreadsheets, plotting programs) read without loss.
#include <string>

namespace numeric {

// Appends the text of a finite value; -0 is written as 0.
void append_shortest(std::string& out, double value);
std::string shortest_text(double value);

}  // namespace numeric
