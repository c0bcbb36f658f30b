#pragma once
// What kestrel --help and --version print.
#include <string>

namespace kestrel::cli {

// The usage and every option, its design outputs from their table.
const std::string& kestrel_help();
extern const char* const KESTREL_VERSION;

}  // namespace kestrel::cli
