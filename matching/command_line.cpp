#include "matching/command_line.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "console/lifetime.h"
#include "numeric/version.h"

namespace matching {
namespace {

std::string help(const ProgramText& p) {
    const std::string name = p.name;
    return "Usage: " + name + "\n  or:  " + name + " --help | --version\n" + p.purpose + "\n" + name +
           " is interactive. It asks for the source resistance and reactance (Ri, Xi)\n"
           "and the load resistance and reactance (Ro, Xo) in ohms, and the frequency in\n"
           "hertz; typing 0 keeps a value. It prints the network drawing, the values and\n" +
           p.solutions +
           ".\n"
           "Each element shows its reactance and its capacitance in pF or inductance in uH\n"
           "(in nH below 0.01 uH).\n"
           "Then it asks MORE ?; N ends the run.\n"
           "\n"
           "  --help     display this help and exit\n"
           "  --version  output version information and exit\n"
           "\n"
           "Exit status: 0 at the normal end; 1 after a run-time error report;\n"
           "2 a usage error.\n";
}

int options(int argc, char** argv, const ProgramText& p) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return std::fputs(help(p).c_str(), stdout) < 0 ? 1 : 0;
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return std::printf("%s (HALCYON) %s\n", p.name, HALCYON_VERSION) < 0 ? 1 : 0;
    std::fprintf(stderr, "%s: unrecognized option '%s'\nTry '%s --help' for more information.\n", p.name, argv[1],
                 p.name);
    return 2;
}

}  // namespace

int run_matching_program(int argc, char** argv, const ProgramText& text, const FrameTable& table) {
    if (argc > 1) return options(argc, argv, text);
    return console::run_program(text.name, [&table] { run_frame(table); });
}

}  // namespace matching
