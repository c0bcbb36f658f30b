#pragma once
// The matching programs' command line: the dialogue takes no arguments;
// --help and --version are answered without it, anything else is a usage
// error (GNU conventions: status 2, a hint to --help on standard error).
#include "matching/frame.h"

namespace matching {

// What a program's --help says of it beyond the shared dialogue.
struct ProgramText {
    const char* name;       // "wren"
    const char* purpose;    // "Compute ... at one frequency.\n"
    const char* solutions;  // what the solutions are, e.g. "its two pi-network solutions"
};

// The whole program: the options, or the dialogue of `table`. Its exit status.
int run_matching_program(int argc, char** argv, const ProgramText& text, const FrameTable& table);

}  // namespace matching
