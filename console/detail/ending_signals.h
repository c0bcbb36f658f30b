#pragma once
// The signals that end a program by default (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGUSR1, SIGXFSZ: a file grown past its limit) end it as they
// always do, after undoing what the console has left half done: the
// temporary files of the files being written, and the terminal's modes
// while the console reads it key by key.
#include <signal.h>

namespace console::detail {

inline constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGXFSZ};

// Sets the handler up for each of these signals that still has its
// default action (one ignored on purpose, as under nohup, stays ignored;
// one with a handler of its own keeps it). Once is enough; later calls do
// nothing.
void catch_ending_signals();

}  // namespace console::detail
