#pragma once
// What the match's own option sets in a request, which of the design's
// outputs a match writes, and the rules of the mode once the whole command
// line is read.
#include <string>

#include "cli/command_line.h"

namespace kestrel::cli::match_option {

std::string elements(Request& r, const std::string& name, const std::string& value);  // --elements N

// Whether a match writes the output of this option: -o, --netlist, --s2p, --svg.
bool writes(const std::string& option);

// The error text, or empty.
std::string finish(Request& r);

}  // namespace kestrel::cli::match_option
