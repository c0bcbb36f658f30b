#pragma once
// One typed line of the keyboard in use, shown on the screen as typed.
#include <string>

#include "console/detail/keyboard.h"

namespace console::detail {

// Reads a line (at most one character more than the longest answer, so a
// longer one can be told apart); a line from a pipe or script is written to
// the screen after the prompt. End of input is the run-time error "Input
// past end of file". `tab`: what Tab does on a terminal with line editing.
std::string typed_line(Tab tab = Tab::typed);

}  // namespace console::detail
