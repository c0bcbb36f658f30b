#pragma once
// kestrel --design: from a transistor's Touchstone file to a finished
// amplifier at one frequency, with its report, CSV, netlist, Touchstone
// file and picture.
#include "cli/command_line.h"

namespace kestrel::cli {

// A design request; the exit status of run_command_line: 0 designed, 1 a
// file that cannot be read or written, a frequency outside the file or no
// design that is stable, 2 a usage error.
int run_design(const Request& r);

}  // namespace kestrel::cli
