#pragma once
// The options of a design's networks of microstrip lines: the board
// (--substrate, read as --line reads it) and the lines' impedances
// (--line-z0 Z1[,Z2]: the line from the transistor, then the stub).
#include <string>

#include "cli/command_line.h"

namespace kestrel::cli::line_network_option {

std::string line_z0(Request& r, const std::string& name, const std::string& value);  // --line-z0

// The rules between them and --network; the error text, or empty. Hands
// the board to the design's network choice.
std::string finish(Request& r);

}  // namespace kestrel::cli::line_network_option
