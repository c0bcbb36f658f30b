#pragma once
// kestrel's command line: no arguments is the interactive program; with
// arguments, one set of rules for every mode. The mode (--band, --chart,
// --plot, --design, --match) and its FILE, the one operand, come in any order, with
// the other options anywhere; "--" ends the options (a FILE whose name
// starts with "-"); an option given again replaces what it gave before
// (the last one wins). --line is a mode without a FILE; --parts-table
// takes its table as its value and no FILE. Pure: the arguments to a
// request or a usage error.
#include <complex>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "broadband/match.h"
#include "cli/option_values.h"
#include "design/design.h"
#include "design/tolerance.h"
#include "lines/substrate.h"

namespace kestrel::cli {

enum class Mode { interactive, band, chart, plot, design, match, line, help, version, parts_table };

// --line: a microstrip line's S-parameters across a band (--width,
// --length), or the width for an impedance at a frequency (--z0, --at).
struct LineRequest {
    lines::Substrate substrate;
    std::optional<double> width, length, z0;  // metres, metres, ohms
    std::size_t points = 101;
};

struct Request {
    Mode mode = Mode::interactive;
    std::string file;  // the one operand
    bool file_given = false;
    std::vector<std::string> given;  // the options given, by name, in order
    bool csv = false;
    std::optional<FrequencyArg> from, to, at;
    // --chart
    std::vector<double> gain_db, nf_db;  // empty: the default levels
    std::optional<std::complex<double>> mark_source, mark_load;  // ohms, to mark on the charts
    // --parts-table: a generic table's name or a user's CSV file
    std::string parts_table;
    // --design: all but the frequency, which needs the file's unit
    design::DesignOptions design;
    // --match: the most parts of the ladder (--series, --q-inductor and
    // --q-capacitor are the design's)
    int elements = broadband::DEFAULT_PARTS;
    // --tolerance: the run's samples, seed and tolerance (--tolerance-pct,
    // else the series' own).
    std::optional<design::ToleranceChoice> tolerance;
    LineRequest line;
    // The output files by option ("-o", "--netlist", ...); without -o the
    // output goes to standard output.
    std::map<std::string, std::string> files;

    bool has(const std::string& option) const;
    // The file an output option names; empty when it was not given.
    std::string file_of(const std::string& option) const;
};

struct Parsed {
    std::optional<Request> request;
    std::string usage_error;  // when no request
};

Parsed parse_command_line(const std::vector<std::string>& args);

}  // namespace kestrel::cli
