#include "band/design_command_line.h"

#include <charconv>
#include <cmath>

namespace kestrel::band {
namespace {

struct Option {
    const char* name;
    bool takes_value;
};

constexpr Option OPTIONS[] = {
    {"--design", true},      {"--at", true},          {"--from", true},   {"--to", true},
    {"--for", true},         {"--max-nf", true},      {"--network", true}, {"--q", true},
    {"--series", true},      {"--q-inductor", true},  {"--q-capacitor", true},
    {"--margin", true},      {"--stabilise", true},   {"--csv", false},   {"--netlist", true},
    {"--s2p", true},         {"--svg", true},         {"-o", true},       {"--help", false},
    {"--version", false},
};

const Option* find_option(const std::string& name) {
    for (const Option& o : OPTIONS)
        if (name == o.name) return &o;
    return nullptr;
}

// A plain decimal number filling the whole text: no "inf", "nan" or hexadecimal.
std::optional<double> number(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    if (p < end && *p == '+') ++p;
    if (p == end || !((*p >= '0' && *p <= '9') || *p == '.' || *p == '-')) return std::nullopt;
    double value = 0;
    auto [stop, ec] = std::from_chars(p, end, value, std::chars_format::general);
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string bad(const std::string& name, const std::string& value) {
    return "invalid argument '" + value + "' for '" + name + "'";
}

// A number above 0 (a Q), or at least 0 (a margin, a limit in dB may be any).
std::string positive(std::optional<double>& target, const std::string& name, const std::string& value) {
    const auto x = number(value);
    if (!x || !(*x > 0)) return bad(name, value);
    target = *x;
    return "";
}

std::string apply_choice(DesignRequest& r, const std::string& name, const std::string& value) {
    auto& o = r.options;
    if (name == "--for") {
        if (value == "noise") o.goal.goal = design::Goal::noise;
        else if (value == "gain") o.goal.goal = design::Goal::gain;
        else return bad(name, value) + " (noise or gain)";
        return "";
    }
    if (name == "--network") {
        if (value == "l") o.network.network = design::Network::l;
        else if (value == "pi") o.network.network = design::Network::pi;
        else if (value == "tee") o.network.network = design::Network::tee;
        else return bad(name, value) + " (l, pi or tee)";
        return "";
    }
    if (name == "--series") {
        const auto s = design::series_from_name(value);
        if (!s) return bad(name, value) + " (E12, E24, E48, E96 or exact)";
        o.series = *s;
        return "";
    }
    if (value == "none" || value == "auto") return o.stabilise = value == "auto", "";
    return bad(name, value) + " (auto or none)";
}

// Applies one option with its value; the error text, or empty.
std::string apply(DesignRequest& r, const std::string& name, const std::string& value) {
    auto& o = r.options;
    if (name == "--design") return r.file = value, value.empty() ? "an empty file name" : "";
    if (name == "--csv") return r.csv = true, "";
    if (name == "-o" || name == "--netlist" || name == "--s2p" || name == "--svg") {
        (name == "-o" ? r.output : name == "--netlist" ? r.netlist : name == "--s2p" ? r.s2p : r.svg) = value;
        return value.empty() ? "option '" + name + "' needs a file name" : "";
    }
    if (name == "--q") return positive(o.network.q, name, value);
    if (name == "--q-inductor") return positive(o.q_inductor, name, value);
    if (name == "--q-capacitor") return positive(o.q_capacitor, name, value);
    if (name == "--margin" || name == "--max-nf") {
        const auto x = number(value);
        if (!x || (name == "--margin" && !(*x >= 0))) return bad(name, value);
        if (name == "--margin") o.margin = *x;
        else o.goal = {design::Goal::max_nf, *x};
        return "";
    }
    if (name == "--at" || name == "--from" || name == "--to") {
        const auto f = parse_frequency(value);
        if (!f) return "invalid frequency for '" + name + "': '" + value + "'";
        if (name == "--at") r.at = *f;
        else (name == "--from" ? r.from : r.to) = f;
        return "";
    }
    return apply_choice(r, name, value);
}

std::string check(const DesignRequest& r, const std::vector<std::string>& seen) {
    auto given = [&](const char* name) {
        for (const std::string& s : seen)
            if (s == name) return true;
        return false;
    };
    if (!given("--at")) return "'--design' needs '--at'";
    if (given("--for") && given("--max-nf")) return "'--for' and '--max-nf' cannot be combined";
    if (r.options.network.q && r.options.network.network == design::Network::l)
        return "'--q' goes with '--network pi' or '--network tee'";
    const std::string* outputs[] = {&r.output, &r.netlist, &r.s2p, &r.svg};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (!outputs[i]->empty() && *outputs[i] == *outputs[j]) return "two outputs to the same file '" + *outputs[i] + "'";
    return "";
}

}  // namespace

bool asks_for_design(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--design" || a.rfind("--design=", 0) == 0) return true;
    return false;
}

DesignParsed parse_design_command_line(const std::vector<std::string>& args) {
    DesignRequest r;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        const std::size_t eq = name.find('=');
        const bool inline_value = name.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inline_value) value = name.substr(eq + 1), name = name.substr(0, eq);
        if (name.size() > 2 && name.rfind("-o", 0) == 0 && name[2] != '-') value = name.substr(2), name = "-o";
        const bool attached = inline_value || (name == "-o" && args[i] != "-o");
        const Option* option = find_option(name);
        if (!option) return {std::nullopt, "unrecognized option '" + args[i] + "'"};
        if (!option->takes_value && attached) return {std::nullopt, "option '" + name + "' takes no argument"};
        if (name == "--help" || name == "--version") {
            (name == "--help" ? r.help : r.version) = true;
            return {r, ""};
        }
        if (option->takes_value && !attached) {
            if (i + 1 == args.size()) return {std::nullopt, "option '" + name + "' requires an argument"};
            value = args[++i];
        }
        for (const std::string& s : seen)
            if (s == name) return {std::nullopt, "option '" + name + "' given twice"};
        seen.push_back(name);
        if (auto error = apply(r, name, value); !error.empty()) return {std::nullopt, error};
    }
    if (auto error = check(r, seen); !error.empty()) return {std::nullopt, error};
    return {r, ""};
}

}  // namespace kestrel::band
