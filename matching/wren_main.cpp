#include <cstdio>
#include <cstring>

#include "console/lifetime.h"
#include "matching/programs.h"

namespace {

const char* const HELP =
    "Usage: wren\n"
    "  or:  wren --help | --version\n"
    "Compute lossless L-sections that conjugately match a complex source impedance\n"
    "to a complex load impedance at one frequency.\n"
    "\n"
    "wren is interactive. It asks for the source resistance and reactance (Ri, Xi)\n"
    "and the load resistance and reactance (Ro, Xo) in ohms, and the frequency in\n"
    "hertz; typing 0 keeps a value. It prints the network drawing, the values and\n"
    "the solutions (up to four L-sections).\n"
    "Each element shows its reactance and its capacitance in pF or inductance in uH\n"
    "(in nH below 0.01 uH).\n"
    "Then it asks MORE ?; N ends the run.\n"
    "\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n"
    "\n"
    "Exit status: 0 at the normal end; 1 after a run-time error report;\n"
    "2 a usage error.\n";

// The dialogue takes no arguments; --help and --version are answered
// without it, anything else is a usage error.
int options(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return std::fputs(HELP, stdout) < 0 ? 1 : 0;
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) return std::fputs("wren (HALCYON) 3.3\n", stdout) < 0 ? 1 : 0;
    std::fprintf(stderr, "wren: unrecognized option '%s'\nTry 'wren --help' for more information.\n", argv[1]);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return options(argc, argv);
    return console::run_program("wren", [] { matching::run_frame(matching::WREN); });
}
