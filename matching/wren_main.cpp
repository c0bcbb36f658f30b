#include "matching/command_line.h"
#include "matching/programs.h"

int main(int argc, char** argv) {
    const matching::ProgramText text{
        "wren",
        "Compute lossless L-sections that conjugately match a complex source impedance\n"
        "to a complex load impedance at one frequency.\n",
        "the solutions (up to four L-sections)"};
    return matching::run_matching_program(argc, argv, text, matching::WREN);
}
