#include "band/design_command_line.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "band/option_words.h"
#include "design/part_sampler.h"

namespace kestrel::band {
namespace {

struct DesignOption {
    const char* name;
    Takes takes;
};

constexpr DesignOption DESIGN_OPTIONS[] = {
    {"--design", Takes::value},
    {"--at", Takes::value},
    {"--from", Takes::value},
    {"--to", Takes::value},
    {"--for", Takes::value},
    {"--max-nf", Takes::value},
    {"--network", Takes::value},
    {"--q", Takes::value},
    {"--series", Takes::value},
    {"--q-inductor", Takes::value},
    {"--q-capacitor", Takes::value},
    {"--margin", Takes::value},
    {"--stabilise", Takes::value},
    {"--tolerance", Takes::maybe_next},
    {"--tolerance-pct", Takes::value},
    {"--seed", Takes::value},
    {"--csv", Takes::nothing},
    {"--netlist", Takes::value},
    {"--bench", Takes::value},
    {"--s2p", Takes::value},
    {"--svg", Takes::value},
    {"-o", Takes::value},
    {"--help", Takes::nothing},
    {"--version", Takes::nothing},
};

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

// Digits alone, filling the text, at most `most`.
std::optional<std::uint64_t> whole_number(const std::string& text, std::uint64_t most) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end || value > most) return std::nullopt;
    return value;
}

std::string apply_tolerance(DesignRequest& r, const std::string& name, const std::string& value) {
    if (!r.tolerance) r.tolerance = design::ToleranceChoice{};
    design::ToleranceChoice& t = *r.tolerance;
    if (name == "--tolerance") {
        const auto n = whole_number(value, design::MOST_SAMPLES);
        if (!n || *n == 0)
            return bad(name, value) + " (a count of samples, 1 to " + std::to_string(design::MOST_SAMPLES) + ")";
        t.samples = static_cast<int>(*n);
    } else if (name == "--seed") {
        const auto seed = whole_number(value, UINT64_MAX);
        if (!seed) return bad(name, value) + " (a whole number, 0 to " + std::to_string(UINT64_MAX) + ")";
        t.seed = *seed;
    } else {
        const auto percent = number(value);
        if (!percent || !(*percent > 0 && *percent < 100))
            return bad(name, value) + " (a percentage above 0, below 100)";
        t.tolerance = *percent / 100;
    }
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
    if (name == "-o" || name == "--netlist" || name == "--bench" || name == "--s2p" || name == "--svg") {
        (name == "-o"         ? r.output
         : name == "--netlist" ? r.netlist
         : name == "--bench"   ? r.bench
         : name == "--s2p"     ? r.s2p
                               : r.svg) = value;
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
    if (name == "--tolerance" || name == "--tolerance-pct" || name == "--seed")
        return apply_tolerance(r, name, value);
    if (name == "--at" || name == "--from" || name == "--to") {
        const auto f = parse_frequency(value);
        if (!f) return "invalid frequency for '" + name + "': '" + value + "'";
        if (name == "--at") r.at = *f;
        else (name == "--from" ? r.from : r.to) = f;
        return "";
    }
    return apply_choice(r, name, value);
}

bool given_option(const std::vector<std::string>& seen, const char* name) {
    for (const std::string& s : seen)
        if (s == name) return true;
    return false;
}

std::string check(const DesignRequest& r, const std::vector<std::string>& seen) {
    auto given = [&](const char* name) { return given_option(seen, name); };
    if (!given("--at")) return "'--design' needs '--at'";
    if (given("--for") && given("--max-nf")) return "'--for' and '--max-nf' cannot be combined";
    if (r.options.network.q && r.options.network.network == design::Network::l)
        return "'--q' goes with '--network pi' or '--network tee'";
    if ((given("--tolerance-pct") || given("--seed")) && !given("--tolerance"))
        return "'--tolerance-pct' and '--seed' go with '--tolerance'";
    if (given("--tolerance") && !given("--tolerance-pct") && r.options.series == design::Series::exact)
        return "'--tolerance' with '--series exact' needs '--tolerance-pct': "
               "exact values have no tolerance of their own";
    const std::string* outputs[] = {&r.output, &r.netlist, &r.bench, &r.s2p, &r.svg};
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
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
        const TakenOption<DesignOption> taken = take_option(DESIGN_OPTIONS, args, i);
        if (!taken.option) return {std::nullopt, taken.error};
        const std::string& name = taken.word.name;
        if (name == "--help" || name == "--version") {
            (name == "--help" ? r.help : r.version) = true;
            return {r, ""};
        }
        for (const std::string& s : seen)
            if (s == name) return {std::nullopt, "option '" + name + "' given twice"};
        seen.push_back(name);
        // --tolerance alone: the default count of samples.
        const bool alone = name == "--tolerance" && !taken.word.has_value;
        const std::string value = alone ? std::to_string(design::DEFAULT_SAMPLES) : taken.word.value;
        if (auto error = apply(r, name, value); !error.empty()) return {std::nullopt, error};
    }
    if (auto error = check(r, seen); !error.empty()) return {std::nullopt, error};
    // Without --tolerance-pct a part varies by its series' tolerance.
    if (r.tolerance && !given_option(seen, "--tolerance-pct"))
        r.tolerance->tolerance = *design::series_tolerance(r.options.series);
    return {r, ""};
}

}  // namespace kestrel::band
