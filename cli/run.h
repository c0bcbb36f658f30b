#pragma once
// kestrel with options: the band report, the Smith charts and the band
// plot of a Touchstone file, without the dialogue. Never reads standard
// input and never writes the printer.
#include <string>
#include <vector>

namespace kestrel::cli {

// The arguments after the program name (at least one); the exit status:
// 0 done, 1 a file that cannot be read or written or a frequency outside
// the file, 2 a usage error.
int run_command_line(const std::vector<std::string>& args);

extern const char* const KESTREL_HELP;
extern const char* const KESTREL_VERSION;

}  // namespace kestrel::cli
