#pragma once
// kestrel --design: from a transistor's Touchstone file to a finished
// amplifier at one frequency, with its report, CSV, netlist, Touchstone
// file and picture.
#include <string>
#include <vector>

namespace kestrel::cli {

// The arguments after the program name; the exit status: 0 designed, 1 a
// file that cannot be read or written, a frequency outside the file or no
// design that is stable, 2 a usage error.
int run_design(const std::vector<std::string>& args);

}  // namespace kestrel::cli
