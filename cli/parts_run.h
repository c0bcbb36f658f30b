#pragma once
// kestrel --parts-table: a parts table printed as CSV, for a user to start
// a table of their own from. A generic table by name, or a user's table
// read and checked, then written as the reader reads it.
#include "cli/command_line.h"

namespace kestrel::cli {

// The exit status: 0 done, 1 a table that cannot be read or an output
// that cannot be written, 2 a usage error.
int run_parts_table(const Request& r);

}  // namespace kestrel::cli
