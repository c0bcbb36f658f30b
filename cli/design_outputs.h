#pragma once
// The outputs of a design, one line each: the option that names its file,
// what it writes, and its writer. A new output is a line of this table:
// the option table, --help and the run take it from here.
#include <span>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "design/band_input.h"
#include "design/design.h"

namespace kestrel::cli {

// An output's text, what it says of what it left out (notes on standard
// error once written), or why it cannot be written at all.
struct DesignText {
    std::string text;
    std::vector<std::string> notes;
    std::string refusal;  // empty: the text is written
};

using DesignWriter = DesignText (*)(const Request& r, const design::Design& d, const design::BandInput& band);

struct DesignOutput {
    const char* option;  // "--netlist"
    const char* sample;  // the file in the usage line: "OUT.cir"
    const char* writes;  // what --help says of it
    DesignWriter write;
};

// The main output: the report or the CSV, to standard output when no file
// is named. It is every mode's output (the band report, a chart...).
inline constexpr const char* MAIN_OUTPUT = "-o";
// The design's Touchstone file, which --line writes too.
inline constexpr const char* LINE_TOUCHSTONE = "--s2p";

// In the order they are written, the main output last.
std::span<const DesignOutput> design_outputs();

}  // namespace kestrel::cli
