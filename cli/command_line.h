#pragma once
// kestrel's command line: no arguments is the interactive program; the
// options reach the band side. A mode (--band, --chart, --plot) and its
// FILE, the one operand, come in any order, with the other options
// anywhere; "--" ends the options (a FILE whose name starts with "-").
// Pure: the arguments to a request or a usage error.
#include <complex>
#include <optional>
#include <string>
#include <vector>

namespace kestrel::cli {

enum class Mode { interactive, band, chart, plot, help, version };

// A frequency as typed: a number and, when a unit was given, hertz per unit
// (none: the file's unit).
struct FrequencyArg {
    double value = 0;
    std::optional<double> unit_hz;
    double hz(double file_unit_hz) const { return value * unit_hz.value_or(file_unit_hz); }
};

struct Request {
    Mode mode = Mode::interactive;
    std::string file;  // the one operand
    bool file_given = false;
    bool csv = false;
    std::optional<FrequencyArg> from, to, at;
    std::vector<double> gain_db, nf_db;  // empty: the default levels
    std::optional<std::complex<double>> mark_source, mark_load;  // ohms, to mark on the charts
    std::string output;                  // empty: standard output
};

struct Parsed {
    std::optional<Request> request;
    std::string usage_error;  // when no request
};

Parsed parse_command_line(const std::vector<std::string>& args);

// An impedance in ohms as "25+10j", "25-10j", "25+j10", "25,10" or "25"
// (spaces anywhere): a finite resistance above 0 and a finite reactance.
std::optional<std::complex<double>> parse_impedance(const std::string& text);

// "2.4GHz", "2400MHz", "2.4e9Hz", "2.4": a finite number not below 0 with an
// optional unit in any letter case.
std::optional<FrequencyArg> parse_frequency(const std::string& text);

}  // namespace kestrel::cli
