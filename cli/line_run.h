#pragma once
// kestrel --line: a microstrip line's S-parameters across a band (the
// report, its CSV or a Touchstone file), or the width for an impedance.
#include "cli/command_line.h"

namespace kestrel::cli {

// A request of the mode; the exit status of run_command_line.
int run_line(const Request& r);

}  // namespace kestrel::cli
