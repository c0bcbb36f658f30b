#include "matching/command_line.h"
#include "matching/programs.h"

int main(int argc, char** argv) {
    const matching::ProgramText text{
        "heron",
        "Compute a lossless pi network that conjugately matches a complex source\n"
        "impedance to a complex load impedance at one frequency.\n",
        "its two pi-network solutions"};
    return matching::run_matching_program(argc, argv, text, matching::HERON);
}
