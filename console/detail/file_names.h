#pragma once
// File names of the current directory and what their failures are called.
#include <string>

#include "console/text_file.h"

namespace console::detail {

// The run-time error message for a failed file operation.
const char* file_error_message(int error, Mode mode);
// The name to open for reading: the name itself, or else the first entry of
// its directory (in sorted order) that equals it ignoring letter case.
std::string find_for_reading(const std::string& name);

}  // namespace console::detail
