#pragma once
// kestrel with options: the band report, the Smith charts, the band plot
// or the design of a Touchstone file, without the dialogue. Never reads
// standard input and never writes the printer.
#include <string>
#include <vector>

namespace kestrel::cli {

// The arguments after the program name (at least one); the exit status:
// 0 done, 1 a file that cannot be read or written, a frequency outside
// the file or no design that is stable, 2 a usage error.
int run_command_line(const std::vector<std::string>& args);

}  // namespace kestrel::cli
