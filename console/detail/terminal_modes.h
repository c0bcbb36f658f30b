#pragma once
// The modes a terminal had before the console took it key by key, kept
// where a signal handler can give them back.
#include <termios.h>

namespace console::detail {

// From now until forget_terminal_modes, a signal that ends the program
// first sets `fd` back to `modes`.
void remember_terminal_modes(int fd, const termios& modes);
void forget_terminal_modes();
// Sets the remembered modes again, if any; async-signal-safe.
void restore_terminal_modes();

}  // namespace console::detail
