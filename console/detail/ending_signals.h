#pragma once
// SIGINT, SIGTERM and SIGHUP end the program as they always do, after
// undoing what the console has left half done: the temporary files of the
// files being written, and the terminal's modes while the console reads
// it key by key.

namespace console::detail {

// Sets the handler up for each of the three signals that still has its
// default action (one ignored on purpose, as under nohup, stays ignored;
// one with a handler of its own keeps it). Once is enough; later calls do
// nothing.
void catch_ending_signals();

}  // namespace console::detail
