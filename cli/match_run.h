#pragma once
// kestrel --match: a one-port load matched to 50 ohms over a band, its
// report (or CSV), netlist, Touchstone file and picture.
#include "cli/command_line.h"

namespace kestrel::cli {

int run_match(const Request& request);

}  // namespace kestrel::cli
