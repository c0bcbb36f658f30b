#include <string>
#include <vector>

#include "console/lifetime.h"
#include "band/band_main.h"
#include "kestrel/commands.h"

int main(int argc, char** argv) {
    // Options reach the band side; without them kestrel is the dialogue.
    if (argc > 1) return kestrel::band::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    return console::run_program("kestrel", [] {
        kestrel::State state;
        kestrel::StartUp(state);
        kestrel::CommandMenu(state);
    });
}
