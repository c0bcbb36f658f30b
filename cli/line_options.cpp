#include "cli/line_options.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "cli/option_values.h"
#include "lines/boards.h"
#include "lines/synthesis.h"

namespace kestrel::cli::line_option {
namespace {

std::string length_unit_lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string board_names() {
    std::string names;
    for (const lines::Board& b : lines::boards()) names += std::string(names.empty() ? "" : ", ") + b.name;
    return names;
}

constexpr const char* KEYS[] = {"er", "h", "t", "tand", "rho", "rough", "dielectric", "er-at"};

bool is_key(const std::string& word) {
    for (const char* k : KEYS)
        if (word == k) return true;
    return false;
}

std::string unknown(const std::string& word) {
    return "'" + word + "' is neither a key (er, h, t, tand, rho, rough, dielectric, er-at) nor a board (" +
           board_names() + ")";
}

// A number in [low, high) (high inclusive when `closed`).
bool number_in(const std::string& value, double low, double high, bool closed, double& target) {
    const auto x = parse_decimal(value);
    if (!x || *x < low || (closed ? *x > high : *x >= high)) return false;
    target = *x;
    return true;
}

// One key=value of a substrate: the reason it is refused, or empty.
std::string set_key(lines::Substrate& s, const std::string& key, const std::string& value) {
    const auto length_of = [&](double& target) {
        const auto x = parse_length(value);
        if (!x) return "'" + key + "' needs a length with its unit (mm, um, mil or m): '" + value + "'";
        target = *x;
        return std::string();
    };
    if (key == "er") return number_in(value, 1, 128, true, s.er) ? "" : "'er' needs a number from 1 to 128: '" + value + "'";
    if (key == "tand")
        return number_in(value, 0, 1, false, s.tand) ? "" : "'tand' needs a number from 0 to below 1: '" + value + "'";
    if (key == "rho")
        return number_in(value, 0, 1, false, s.rho) ? "" : "'rho' needs a resistivity in ohm m, from 0 to below 1: '" + value + "'";
    if (key == "h" || key == "t" || key == "rough") return length_of(key == "h" ? s.h : key == "t" ? s.t : s.rough);
    if (key == "dielectric") {
        if (value == "constant") s.dielectric = lines::Dielectric::constant;
        else if (value == "svensson") s.dielectric = lines::Dielectric::svensson;
        else return "'dielectric' is constant or svensson, not '" + value + "'";
        return "";
    }
    if (key == "er-at") {
        const auto f = parse_frequency(value);
        if (!f || !f->unit_hz || !(f->hz(1) >= lines::SVENSSON_LOW_HZ && f->hz(1) <= lines::SVENSSON_HIGH_HZ))
            return "'er-at' needs a frequency with its unit from 1kHz to 1THz: '" + value + "'";
        s.er_at_hz = f->hz(1);
        return "";
    }
    return unknown(key);
}

}  // namespace

std::optional<double> parse_length(const std::string& text) {
    std::size_t split = text.size();
    while (split > 0 && std::isalpha(static_cast<unsigned char>(text[split - 1]))) --split;
    const std::string unit = length_unit_lower(text.substr(split));
    double metres = 0;
    if (unit == "m") metres = 1;
    else if (unit == "mm") metres = 1e-3;
    else if (unit == "um") metres = 1e-6;
    else if (unit == "mil") metres = 25.4e-6;
    else return std::nullopt;
    const auto value = parse_decimal(std::string_view(text).substr(0, split));
    if (!value || *value < 0 || !std::isfinite(*value * metres)) return std::nullopt;
    return *value * metres;
}

std::optional<lines::Substrate> parse_substrate(const std::string& text, std::string& error) {
    lines::Substrate s{0, 0, 0, 0, 0, 0, lines::Dielectric::constant, 1e9};
    std::size_t start = 0;
    for (bool first = true; start <= text.size(); first = false) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        const std::size_t equals = item.find('=');
        if (first && equals == std::string::npos && lines::board(item)) {
            s = *lines::board(item);
            continue;
        }
        if (equals == std::string::npos) {
            error = item.empty() ? "an empty item" : lines::board(item) ? "the board '" + item + "' comes first"
                                                     : is_key(item)       ? "'" + item + "' is not key=value"
                                                                          : unknown(item);
            return std::nullopt;
        }
        error = set_key(s, item.substr(0, equals), item.substr(equals + 1));
        if (!error.empty()) return std::nullopt;
    }
    if (s.er == 0 || s.h == 0) error = "it needs 'er' and 'h' above 0 (or a board's name first)";
    else if (s.t >= s.h) error = "'t' is not below 'h'";
    // The wideband permittivity falls with frequency, least of all at its
    // upper corner: there it must still be a dielectric's.
    else if (lines::permittivity_at(s, lines::SVENSSON_HIGH_HZ).er < 1)
        error = "with 'dielectric=svensson' this er and tand fall below 1 before 1 THz";
    if (!error.empty()) return std::nullopt;
    return s;
}

std::string substrate(Request& r, const std::string& name, const std::string& value) {
    std::string error;
    const auto s = parse_substrate(value, error);
    if (!s) return "invalid substrate for '" + name + "': " + error;
    r.line.substrate = *s;
    return "";
}

std::string width(Request& r, const std::string& name, const std::string& value) {
    const auto w = parse_length(value);
    if (!w || !(*w > 0)) return "invalid width for '" + name + "': '" + value + "' (above 0, with mm, um, mil or m)";
    r.line.width = w;
    return "";
}

std::string length(Request& r, const std::string& name, const std::string& value) {
    const auto l = parse_length(value);
    if (!l) return "invalid length for '" + name + "': '" + value + "' (0 or more, with mm, um, mil or m)";
    r.line.length = l;
    return "";
}

std::string z0(Request& r, const std::string& name, const std::string& value) {
    const auto z = parse_decimal(value);
    if (!z || !(*z > 0)) return "invalid impedance for '" + name + "': '" + value + "' (ohms above 0)";
    r.line.z0 = z;
    return "";
}

std::string points(Request& r, const std::string& name, const std::string& value) {
    const auto n = parse_whole_number(value, 1000000);
    if (!n || *n == 0) return "invalid number of points for '" + name + "': '" + value + "' (1 to 1000000)";
    r.line.points = static_cast<std::size_t>(*n);
    return "";
}

namespace {

// A frequency of --line: there is no file to lend it a unit.
std::string frequency_rule(const Request& r, const char* name, const std::optional<FrequencyArg>& f) {
    if (!r.has(name)) return "";
    if (!f->unit_hz) return std::string("'") + name + "' needs a unit with '--line' (as 2.4GHz)";
    if (!(f->hz(1) > 0)) return std::string("'") + name + "' is not above 0 Hz";
    return "";
}

// The first of `names` given, or none.
const char* first_given(const Request& r, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (r.has(n)) return n;
    return nullptr;
}

std::string synthesis_rules(const Request& r) {
    if (const char* n = first_given(r, {"--width", "--length"}))
        return std::string("'--z0' and '") + n + "' cannot be combined";
    if (const char* n = first_given(r, {"--from", "--to", "--points", "--csv", "--s2p"}))
        return std::string("'") + n + "' goes with '--width' and '--length', not '--z0'";
    if (!r.has("--at")) return "'--z0' needs '--at'";
    return frequency_rule(r, "--at", r.at);
}

std::string analysis_rules(const Request& r) {
    if (!r.has("--width") || !r.has("--length"))
        return r.has("--width") ? "'--width' needs '--length'" : "'--length' needs '--width'";
    if (r.has("--at")) return "'--at' goes with '--z0', not '--width'";
    if (!r.has("--from") || !r.has("--to")) return "'--line' with '--width' needs '--from' and '--to'";
    if (r.has("--s2p") && r.has("--csv")) return "'--s2p' and '--csv' cannot be combined";
    if (r.has("--s2p") && r.has("-o")) return "'--s2p' and '-o' cannot be combined";
    for (const auto& [name, f] : {std::pair{"--from", &r.from}, std::pair{"--to", &r.to}})
        if (auto error = frequency_rule(r, name, *f); !error.empty()) return error;
    if (r.from->hz(1) > r.to->hz(1)) return "'--from' is above '--to'";
    if (r.from->hz(1) == r.to->hz(1) && r.line.points > 1)
        return "'--from' and '--to' are one frequency: give '--points 1' for it alone";
    const double u = *r.line.width / r.line.substrate.h;
    if (u < lines::WIDTH_LOW || u > lines::WIDTH_HIGH) return "'--width' is outside the formulas' range, W/h from 0.01 to 100";
    return "";
}

}  // namespace

std::string finish(const Request& r) {
    if (!r.has("--substrate")) return "'--line' needs '--substrate'";
    if (r.has("--z0")) return synthesis_rules(r);
    if (!r.has("--width") && !r.has("--length")) return "'--line' needs '--width' and '--length', or '--z0' and '--at'";
    return analysis_rules(r);
}

}  // namespace kestrel::cli::line_option
