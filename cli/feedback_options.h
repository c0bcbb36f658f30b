#pragma once
// The options of a design's series feedback: --degeneration and the
// return-loss targets --min-irl and --min-orl.
#include <string>

#include "cli/command_line.h"

namespace kestrel::cli::feedback_option {

std::string degeneration(Request& r, const std::string& name, const std::string& value);  // auto, none, VALUE
std::string min_irl(Request& r, const std::string& name, const std::string& value);
std::string min_orl(Request& r, const std::string& name, const std::string& value);

// With a target and no --degeneration, the automatic choice.
void finish(Request& r);

}  // namespace kestrel::cli::feedback_option
