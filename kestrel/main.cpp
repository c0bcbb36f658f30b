#include <string>
#include <vector>

#include "cli/run.h"
#include "console/lifetime.h"
#include "kestrel/commands.h"

int main(int argc, char** argv) {
    // Options go to the command line; without them kestrel is the dialogue.
    if (argc > 1) return kestrel::cli::run_command_line(std::vector<std::string>(argv + 1, argv + argc));
    return console::run_program("kestrel", [] {
        kestrel::State state;
        kestrel::StartUp(state);
        kestrel::CommandMenu(state);
    });
}
