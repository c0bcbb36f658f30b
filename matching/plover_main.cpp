#include "matching/command_line.h"
#include "matching/programs.h"

int main(int argc, char** argv) {
    const matching::ProgramText text{
        "plover",
        "Compute a minimum-Q lossless tee network that conjugately matches a complex\n"
        "source impedance to a complex load impedance at one frequency.\n",
        "its two tee-network solutions"};
    return matching::run_matching_program(argc, argv, text, matching::PLOVER);
}
