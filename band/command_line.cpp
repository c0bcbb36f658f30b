#include "band/command_line.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace kestrel::band {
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

struct Option {
    const char* name;
    bool takes_value;
};

constexpr Option OPTIONS[] = {
    {"--band", true}, {"--chart", true}, {"--plot", true}, {"--csv", false}, {"--from", true},
    {"--to", true},   {"--at", true},    {"--gain", true}, {"--nf", true},   {"-o", true},
    {"--help", false}, {"--version", false},
};

const Option* find_option(const std::string& name) {
    for (const Option& o : OPTIONS)
        if (name == o.name) return &o;
    return nullptr;
}

std::string set_mode(Request& r, Mode mode, const std::string& name) {
    if (r.mode != Mode::interactive && r.mode != mode) return "'" + name + "' cannot be combined with another of --band, --chart, --plot";
    r.mode = mode;
    return "";
}

// Applies one option with its value; the error text, or empty.
std::string apply(Request& r, const std::string& name, const std::string& value) {
    if (name == "--band") return r.file = value, set_mode(r, Mode::band, name);
    if (name == "--chart") return r.file = value, set_mode(r, Mode::chart, name);
    if (name == "--plot") return r.file = value, set_mode(r, Mode::plot, name);
    if (name == "--csv") return r.csv = true, "";
    if (name == "-o") return r.output = value, value.empty() ? "option '-o' needs a file name" : "";
    if (name == "--gain" || name == "--nf") {
        auto levels = parse_levels(value);
        if (!levels) return "invalid level list for '" + name + "': '" + value + "'";
        (name == "--gain" ? r.gain_db : r.nf_db) = *levels;
        return "";
    }
    auto f = parse_frequency(value);
    if (!f) return "invalid frequency for '" + name + "': '" + value + "'";
    (name == "--from" ? r.from : name == "--to" ? r.to : r.at) = f;
    return "";
}

// The options that only some modes take.
std::string check_combination(const Request& r) {
    if (r.mode == Mode::interactive) return "no option selects --band, --chart or --plot";
    if (r.file.empty()) return "an empty file name";
    if (r.csv && r.mode != Mode::band) return "'--csv' goes with '--band' only";
    if ((r.from || r.to) && r.mode == Mode::chart) return "'--from' and '--to' go with '--band' or '--plot'";
    if ((r.at || !r.gain_db.empty() || !r.nf_db.empty()) && r.mode != Mode::chart)
        return "'--at', '--gain' and '--nf' go with '--chart' only";
    if (r.mode == Mode::chart && !r.at) return "'--chart' needs '--at'";
    return "";
}

}  // namespace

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
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        const std::size_t eq = name.find('=');
        const bool inline_value = name.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inline_value) value = name.substr(eq + 1), name = name.substr(0, eq);
        if (name.size() > 2 && name.rfind("-o", 0) == 0 && name[2] != '-') value = name.substr(2), name = "-o";
        const bool attached = inline_value || (name == "-o" && args[i] != "-o");
        const Option* option = find_option(name);
        if (!option) return {std::nullopt, "unrecognized option '" + args[i] + "'"};
        if (name == "--help" || name == "--version") {
            if (attached) return {std::nullopt, "option '" + name + "' takes no argument"};
            r.mode = name == "--help" ? Mode::help : Mode::version;
            return {r, ""};
        }
        if (!option->takes_value && attached) return {std::nullopt, "option '" + name + "' takes no argument"};
        if (option->takes_value && !attached) {
            if (i + 1 == args.size()) return {std::nullopt, "option '" + name + "' requires an argument"};
            value = args[++i];
        }
        if (auto error = apply(r, name, value); !error.empty()) return {std::nullopt, error};
    }
    if (args.empty()) return {r, ""};
    if (auto error = check_combination(r); !error.empty()) return {std::nullopt, error};
    return {r, ""};
}

}  // namespace kestrel::band
