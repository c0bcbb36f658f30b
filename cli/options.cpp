#include "cli/options.h"

#include "cli/design_options.h"
#include "cli/design_outputs.h"
#include "parts/generic.h"
#include "cli/line_network_options.h"
#include "cli/line_options.h"
#include "cli/feedback_options.h"
#include "cli/match_options.h"

namespace kestrel::cli {
namespace {

constexpr Modes BAND = mode_bit(Mode::band), CHART = mode_bit(Mode::chart), PLOT = mode_bit(Mode::plot),
                DESIGN = mode_bit(Mode::design), MATCH = mode_bit(Mode::match), LINE = mode_bit(Mode::line),
                PARTS_TABLE = mode_bit(Mode::parts_table);

std::string set_file(Request& r, const std::string& file) {
    if (r.file_given) return "one FILE only, not both '" + r.file + "' and '" + file + "'";
    r.file = file;
    r.file_given = true;
    return "";
}

// A mode takes FILE as the operand anywhere on the line, or as its value
// (--band=FILE). Another mode cannot follow.
template <Mode M>
std::string mode_option(Request& r, const std::string& name, const std::string& value) {
    if (r.mode == Mode::parts_table) return "'" + name + "' cannot be combined with '" + mode_name(r.mode) + "'";
    if (r.mode != Mode::interactive && r.mode != M)
        return "'" + name + "' cannot be combined with another of " + mode_names(ALL_MODES, false, "and");
    r.mode = M;
    return value.empty() ? "" : set_file(r, value);
}

// The parts table to print takes its table (a generic name or a CSV file)
// as its value, and no FILE.
std::string parts_table_option(Request& r, const std::string& name, const std::string& value) {
    if (r.mode != Mode::interactive && r.mode != Mode::parts_table)
        return "'" + name + "' cannot be combined with '" + mode_name(r.mode) + "'";
    r.mode = Mode::parts_table;
    r.parts_table = value;
    return value.empty() ? "option '" + name + "' needs a table: " + parts_table_names() : "";
}

std::string csv_option(Request& r, const std::string&, const std::string&) { return r.csv = true, ""; }

std::string file_option(Request& r, const std::string& name, const std::string& value) {
    r.files[name] = value;
    return value.empty() ? "option '" + name + "' needs a file name" : "";
}

template <std::vector<double> Request::*Levels>
std::string levels_option(Request& r, const std::string& name, const std::string& value) {
    auto levels = parse_levels(value);
    if (!levels) return "invalid level list for '" + name + "': '" + value + "'";
    r.*Levels = *levels;
    return "";
}

template <std::optional<std::complex<double>> Request::*Mark>
std::string impedance_option(Request& r, const std::string& name, const std::string& value) {
    auto z = parse_impedance(value);
    if (!z) return "invalid impedance for '" + name + "': '" + value + "' (ohms with R > 0, as 25+10j or 25,10)";
    r.*Mark = z;
    return "";
}

template <std::optional<FrequencyArg> Request::*Frequency>
std::string frequency_option(Request& r, const std::string& name, const std::string& value) {
    auto f = parse_frequency(value);
    if (!f) return "invalid frequency for '" + name + "': '" + value + "'";
    r.*Frequency = f;
    return "";
}

std::vector<Option> option_table() {
    namespace d = design_option;
    namespace l = line_option;
    std::vector<Option> table = {
        {"--band", Takes::maybe_value, mode_option<Mode::band>, 0, Mode::band, ""},
        {"--chart", Takes::maybe_value, mode_option<Mode::chart>, 0, Mode::chart, ""},
        {"--plot", Takes::maybe_value, mode_option<Mode::plot>, 0, Mode::plot, ""},
        {"--design", Takes::maybe_value, mode_option<Mode::design>, 0, Mode::design, ""},
        {"--parts-table", Takes::value, parts_table_option, 0, Mode::parts_table, ""},
        {"--match", Takes::maybe_value, mode_option<Mode::match>, 0, Mode::match, ""},
        {"--line", Takes::nothing, mode_option<Mode::line>, 0, Mode::line, ""},
        {"--csv", Takes::nothing, csv_option, BAND | DESIGN | MATCH | LINE, Mode::interactive, ""},
        {"--from", Takes::value, frequency_option<&Request::from>, BAND | PLOT | DESIGN | MATCH | LINE, Mode::interactive, ""},
        {"--to", Takes::value, frequency_option<&Request::to>, BAND | PLOT | DESIGN | MATCH | LINE, Mode::interactive, ""},
        {"--at", Takes::value, frequency_option<&Request::at>, CHART | DESIGN | LINE, Mode::interactive, ""},
        {"--gain", Takes::value, levels_option<&Request::gain_db>, CHART, Mode::interactive, ""},
        {"--nf", Takes::value, levels_option<&Request::nf_db>, CHART, Mode::interactive, ""},
        {"--mark-source", Takes::value, impedance_option<&Request::mark_source>, CHART, Mode::interactive, ""},
        {"--mark-load", Takes::value, impedance_option<&Request::mark_load>, CHART, Mode::interactive, ""},
        {"--for", Takes::value, d::goal, DESIGN, Mode::interactive, ""},
        {"--max-nf", Takes::value, d::max_nf, DESIGN, Mode::interactive, ""},
        {"--network", Takes::value, d::network, DESIGN, Mode::interactive, ""},
        {"--q", Takes::value, d::q, DESIGN, Mode::interactive, ""},
        {"--series", Takes::value, d::series, DESIGN | MATCH, Mode::interactive, ""},
        {"--q-inductor", Takes::value, d::q_inductor, DESIGN | MATCH, Mode::interactive, ""},
        {"--q-capacitor", Takes::value, d::q_capacitor, DESIGN | MATCH, Mode::interactive, ""},
        {"--margin", Takes::value, d::margin, DESIGN, Mode::interactive, ""},
        {"--stabilise", Takes::value, d::stabilise, DESIGN, Mode::interactive, ""},
        {"--bias", Takes::value, d::bias, DESIGN, Mode::interactive, ""},
        {"--degeneration", Takes::value, feedback_option::degeneration, DESIGN, Mode::interactive, ""},
        {"--min-irl", Takes::value, feedback_option::min_irl, DESIGN, Mode::interactive, ""},
        {"--min-orl", Takes::value, feedback_option::min_orl, DESIGN, Mode::interactive, ""},
        {"--tolerance", Takes::maybe_next, d::tolerance, DESIGN, Mode::interactive,
         std::to_string(design::DEFAULT_SAMPLES)},
        {"--tolerance-pct", Takes::value, d::tolerance_pct, DESIGN, Mode::interactive, ""},
        {"--seed", Takes::value, d::seed, DESIGN, Mode::interactive, ""},
        {"--elements", Takes::value, match_option::elements, MATCH, Mode::interactive, ""},
        {"--substrate", Takes::value, l::substrate, LINE | DESIGN, Mode::interactive, ""},
        {"--line-z0", Takes::value, line_network_option::line_z0, DESIGN, Mode::interactive, ""},
        {"--width", Takes::value, l::width, LINE, Mode::interactive, ""},
        {"--length", Takes::value, l::length, LINE, Mode::interactive, ""},
        {"--points", Takes::value, l::points, LINE, Mode::interactive, ""},
        {"--z0", Takes::value, l::z0, LINE, Mode::interactive, ""},
        {"--parts", Takes::value, d::parts, DESIGN, Mode::interactive, ""},
        {"--help", Takes::nothing, nullptr, 0, Mode::help, ""},
        {"--version", Takes::nothing, nullptr, 0, Mode::version, ""},
    };
    // An output of a design is its option; the main one (-o) is every
    // mode's; a line writes its Touchstone file as a design does, and a
    // match some of the design's outputs.
    for (const DesignOutput& o : design_outputs()) {
        const std::string option = o.option;
        const Modes modes = option == MAIN_OUTPUT
                                ? ALL_MODES | PARTS_TABLE
                                : DESIGN | (option == LINE_TOUCHSTONE ? LINE : 0) | (match_option::writes(option) ? MATCH : 0);
        table.push_back({o.option, Takes::value, file_option, modes, Mode::interactive, ""});
    }
    return table;
}

}  // namespace

const std::vector<Option>& options() {
    static const std::vector<Option> table = option_table();
    return table;
}

const Option* find_option(const std::string& name) {
    for (const Option& o : options())
        if (o.name == name) return &o;
    return nullptr;
}

std::string mode_name(Mode mode) {
    for (const Option& o : options())
        if (o.apply && o.selects == mode) return o.name;
    return "";
}

std::string parts_table_names() {
    std::string names;
    for (std::string_view name : parts::generic_table_names()) names += std::string(name) + ", ";
    return names.substr(0, names.size() - 2) + " or a CSV file";
}

std::string mode_names(Modes modes, bool quote, const char* joint) {
    std::vector<std::string> names;
    for (const Option& o : options())
        if (o.apply && o.selects != Mode::interactive && (modes & mode_bit(o.selects)))
            names.push_back(quote ? "'" + o.name + "'" : o.name);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? std::string(" ") + joint + " " : ", ") + names[i];
    return text;
}

}  // namespace kestrel::cli
