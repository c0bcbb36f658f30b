#pragma once
// kestrel --band, --chart and --plot: the band report or its CSV, the
// Smith charts or the band plot of a Touchstone file.
#include "cli/command_line.h"

namespace kestrel::cli {

// A request of one of the three modes; the exit status of run_command_line.
int run_band(const Request& r);

}  // namespace kestrel::cli
