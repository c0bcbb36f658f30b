#include "cli/command_line.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "cli/option_words.h"

namespace kestrel::cli {
namespace {

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A plain decimal number filling the whole text (sign, digits, point,
// exponent): no "inf", "nan" or hexadecimal.
std::optional<double> parse_decimal(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end || !((*p >= '0' && *p <= '9') || *p == '.')) return std::nullopt;
    double value = 0;
    auto [stop, ec] = std::from_chars(p, end, value, std::chars_format::general);
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::vector<double>> parse_levels(const std::string& text) {
    std::vector<double> levels;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        auto value = parse_decimal(std::string_view(text).substr(start, comma - start));
        if (!value) return std::nullopt;
        levels.push_back(*value);
        if (comma == std::string::npos) return levels;
        start = comma + 1;
    }
}

// Each option sets its part of the request; the error text, or empty.
using Apply = std::string (*)(Request& r, const std::string& name, const std::string& value);

std::string set_mode(Request& r, Mode mode, const std::string& name) {
    if (r.mode != Mode::interactive && r.mode != mode)
        return "'" + name + "' cannot be combined with another of --band, --chart, --plot";
    r.mode = mode;
    return "";
}

std::string set_file(Request& r, const std::string& file) {
    if (r.file_given) return "one FILE only, not both '" + r.file + "' and '" + file + "'";
    r.file = file;
    r.file_given = true;
    return "";
}

// A mode takes FILE as the operand anywhere on the line, or as its value
// (--band=FILE).
template <Mode M>
std::string mode_option(Request& r, const std::string& name, const std::string& value) {
    if (auto error = set_mode(r, M, name); !error.empty()) return error;
    return value.empty() ? "" : set_file(r, value);
}

std::string csv_option(Request& r, const std::string&, const std::string&) { return r.csv = true, ""; }

std::string output_option(Request& r, const std::string&, const std::string& value) {
    r.output = value;
    return value.empty() ? "option '-o' needs a file name" : "";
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

struct Option {
    const char* name;
    Takes takes;
    Apply apply;  // none: --help and --version, which end the parsing
    Mode mode = Mode::interactive;  // what a mode option selects
};

constexpr Option OPTIONS[] = {
    {"--band", Takes::maybe_value, mode_option<Mode::band>, Mode::band},
    {"--chart", Takes::maybe_value, mode_option<Mode::chart>, Mode::chart},
    {"--plot", Takes::maybe_value, mode_option<Mode::plot>, Mode::plot},
    {"--csv", Takes::nothing, csv_option},
    {"--from", Takes::value, frequency_option<&Request::from>},
    {"--to", Takes::value, frequency_option<&Request::to>},
    {"--at", Takes::value, frequency_option<&Request::at>},
    {"--gain", Takes::value, levels_option<&Request::gain_db>},
    {"--nf", Takes::value, levels_option<&Request::nf_db>},
    {"--mark-source", Takes::value, impedance_option<&Request::mark_source>},
    {"--mark-load", Takes::value, impedance_option<&Request::mark_load>},
    {"-o", Takes::value, output_option},
    {"--help", Takes::nothing, nullptr},
    {"--version", Takes::nothing, nullptr},
};

std::string mode_name(Mode mode) {
    for (const Option& o : OPTIONS)
        if (o.mode == mode) return o.name;
    return "";
}

std::string needs_file(Mode mode) {
    std::string message = "'";
    message += mode_name(mode);
    message += "' needs a FILE";
    return message;
}

// The options that only some modes take.
std::string check_combination(const Request& r) {
    if (r.mode == Mode::interactive && r.file_given)
        return "what to do with '" + r.file + "'? Give a mode: --band, --chart or --plot";
    if (r.mode == Mode::interactive) return "no option selects --band, --chart or --plot";
    if (!r.file_given) return needs_file(r.mode);
    if (r.file.empty()) return "an empty file name";
    if (r.csv && r.mode != Mode::band) return "'--csv' goes with '--band' only";
    if ((r.from || r.to) && r.mode == Mode::chart) return "'--from' and '--to' go with '--band' or '--plot'";
    if ((r.at || !r.gain_db.empty() || !r.nf_db.empty()) && r.mode != Mode::chart)
        return "'--at', '--gain' and '--nf' go with '--chart' only";
    if ((r.mark_source || r.mark_load) && r.mode != Mode::chart) return "'--mark-source' and '--mark-load' go with '--chart' only";
    if (r.mode == Mode::chart && !r.at) return "'--chart' needs '--at'";
    return "";
}

// One argument that is an option (and its value, the next argument when
// not attached); `i` moves past what it used. The error text, or empty.
std::string take_argument(const std::vector<std::string>& args, std::size_t& i, Request& r, bool& done) {
    const TakenOption<Option> taken = take_option(OPTIONS, args, i);
    if (!taken.option) return taken.error;
    const OptionWord& w = taken.word;
    if (!taken.option->apply) {
        r.mode = w.name == "--help" ? Mode::help : Mode::version;
        done = true;
        return "";
    }
    if (taken.option->takes == Takes::maybe_value && w.has_value && w.value.empty()) return "an empty file name";
    return taken.option->apply(r, w.name, w.value);
}

// The reactance as written after its sign: "10j", "j10" or "j".
std::optional<double> parse_reactance(std::string_view text) {
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const bool negative = text[0] == '-';
    std::string_view digits = text.substr(1);
    if (digits.front() == 'j') digits.remove_prefix(1);
    else if (digits.back() == 'j') digits.remove_suffix(1);
    else return std::nullopt;
    if (digits.empty() || digits[0] == '+' || digits[0] == '-') return std::nullopt;
    auto x = parse_decimal(digits);
    if (!x) return std::nullopt;
    return negative ? -*x : *x;
}

}  // namespace

std::optional<std::complex<double>> parse_impedance(const std::string& typed) {
    std::string text;
    for (char c : typed)
        if (c != ' ') text += c == 'J' ? 'j' : c;
    std::optional<double> r, x = 0.0;
    if (const std::size_t comma = text.find(','); comma != std::string::npos) {
        r = parse_decimal(std::string_view(text).substr(0, comma));
        x = parse_decimal(std::string_view(text).substr(comma + 1));
    } else {
        // The sign that starts the reactance: not the first character, not an exponent's.
        std::size_t sign = std::string::npos;
        for (std::size_t i = 1; i < text.size(); ++i)
            if ((text[i] == '+' || text[i] == '-') && text[i - 1] != 'e' && text[i - 1] != 'E') sign = i;
        r = parse_decimal(std::string_view(text).substr(0, sign));
        if (sign != std::string::npos) x = parse_reactance(std::string_view(text).substr(sign));
    }
    if (!r || !x || !(*r > 0)) return std::nullopt;
    return std::complex<double>(*r, *x);
}

std::optional<FrequencyArg> parse_frequency(const std::string& text) {
    std::size_t split = text.size();
    while (split > 0 && std::isalpha(static_cast<unsigned char>(text[split - 1]))) --split;
    // An exponent's "e" belongs to the number, not to the unit.
    const std::string unit = lower(text.substr(split));
    FrequencyArg f;
    if (unit == "hz") f.unit_hz = 1;
    else if (unit == "khz") f.unit_hz = 1e3;
    else if (unit == "mhz") f.unit_hz = 1e6;
    else if (unit == "ghz") f.unit_hz = 1e9;
    else if (!unit.empty()) return std::nullopt;
    auto value = parse_decimal(std::string_view(text).substr(0, split));
    if (!value || *value < 0 || !std::isfinite(*value * f.unit_hz.value_or(1e9))) return std::nullopt;
    f.value = *value;
    return f;
}

Parsed parse_command_line(const std::vector<std::string>& args) {
    Request r;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string error;
        if (!options_ended && arg == "--") {
            options_ended = true;
        } else if (!options_ended && arg.size() > 1 && arg[0] == '-') {
            bool done = false;
            error = take_argument(args, i, r, done);
            if (done) return {r, ""};
        } else {
            error = set_file(r, arg);
        }
        if (!error.empty()) return {std::nullopt, error};
    }
    if (args.empty()) return {r, ""};
    if (auto error = check_combination(r); !error.empty()) return {std::nullopt, error};
    return {r, ""};
}

}  // namespace kestrel::cli
