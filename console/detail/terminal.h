#pragma once
// Standard input as the keyboard: line editing on a terminal (where the
// build has a line editor), plain lines from a pipe or file.
#include <memory>

#include "console/detail/keyboard.h"

namespace console::detail {

std::unique_ptr<Keyboard> standard_keyboard();

}  // namespace console::detail
