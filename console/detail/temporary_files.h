#pragma once
// The temporary files of the output files being written, removed when
// SIGINT, SIGTERM or SIGHUP ends the program before their commit.
#include <string>

namespace console::detail {

// Puts a temporary file on the list (and sets the signal handlers of
// ending_signals.h up); returns its ticket, or -1 when the list is full.
int remember_temporary(const std::string& path);
// Takes it off the list again (after its rename or removal).
void forget_temporary(int ticket);
// Removes every file on the list; async-signal-safe.
void remove_temporaries();

}  // namespace console::detail
