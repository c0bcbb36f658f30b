#pragma once
// The one option table of kestrel's command line: every option of every
// mode, how it takes its value, the modes it goes with and what it sets in
// the request.
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/option_words.h"

namespace kestrel::cli {

// Sets the option's part of the request; the error text, or empty.
using Apply = std::string (*)(Request& r, const std::string& name, const std::string& value);

using Modes = unsigned;
constexpr Modes mode_bit(Mode mode) { return 1u << static_cast<unsigned>(mode); }
inline constexpr Modes FILE_MODES =
    mode_bit(Mode::band) | mode_bit(Mode::chart) | mode_bit(Mode::plot) | mode_bit(Mode::design) | mode_bit(Mode::match);
// Every mode: those of a file and --line, which has none.
inline constexpr Modes ALL_MODES = FILE_MODES | mode_bit(Mode::line);

struct Option {
    std::string name;
    Takes takes;
    Apply apply;                       // none: --help and --version, which end the parsing
    Modes modes = 0;                   // the modes it goes with (a mode option: none)
    Mode selects = Mode::interactive;  // what a mode option selects
    std::string without_value;         // what an optional value is when not given
};

// Every option: the table of this file and a line for each output of a
// design (design_outputs.h).
const std::vector<Option>& options();
const Option* find_option(const std::string& name);

// The name of the option that selects a mode: "--band".
std::string mode_name(Mode mode);
// "0402, 0603 or a CSV file": what --parts-table takes.
std::string parts_table_names();
// The modes' names, "--band, --chart, --plot or --design" (`quote`: each
// in quotes; `joint`: the word before the last, "or" or "and").
std::string mode_names(Modes modes, bool quote, const char* joint = "or");

}  // namespace kestrel::cli
