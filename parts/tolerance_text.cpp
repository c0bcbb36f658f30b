#include "parts/tolerance_text.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "numeric/shortest_text.h"

namespace parts {
namespace {

struct Prefix {
    std::string_view letter;
    int exponent;
};
constexpr Prefix PREFIXES[] = {{"f", -15}, {"p", -12}, {"n", -9}, {"u", -6}, {"m", -3}, {"", 0}, {"k", 3}, {"M", 6}};

std::string_view prefix_of(int exponent) {
    for (const Prefix& p : PREFIXES)
        if (p.exponent == exponent) return p.letter;
    return "";
}

// The exponent of a unit text such as "pF" for the kind; none when it is not one.
std::optional<int> unit_exponent(std::string_view unit, Kind kind) {
    const std::string_view base = kind_unit(kind);
    if (unit.size() < base.size() || unit.substr(unit.size() - base.size()) != base) return std::nullopt;
    const std::string_view prefix = unit.substr(0, unit.size() - base.size());
    for (const Prefix& p : PREFIXES)
        if (p.letter == prefix) return p.exponent;
    return std::nullopt;
}

}  // namespace

std::optional<double> number_text(std::string_view text) {
    double x = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, x);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(x)) return std::nullopt;
    return x;
}

ToleranceRead read_tolerance(std::string_view text, Kind kind) {
    const std::string example = std::string("as 5% or 0.1p") + std::string(kind_unit(kind));
    std::size_t split = 0;
    while (split < text.size() && (std::isdigit(static_cast<unsigned char>(text[split])) || text[split] == '.' ||
                                   text[split] == 'e' || text[split] == 'E' || text[split] == '-' || text[split] == '+'))
        ++split;
    // "5e" is no number and "F" no exponent: the unit starts at its first letter that is no part of the number.
    while (split > 0 && (text[split - 1] == 'e' || text[split - 1] == 'E')) --split;
    const auto number = number_text(text.substr(0, split));
    std::string_view unit = text.substr(split);
    while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
    if (!number) return {std::nullopt, "no tolerance " + example};
    if (*number < 0) return {std::nullopt, "a negative tolerance"};
    if (unit == "%") {
        if (*number >= 100) return {std::nullopt, "a tolerance of 100% or more"};
        return {Tolerance{*number, true, 0}, ""};
    }
    const auto exponent = unit_exponent(unit, kind);
    if (!exponent) return {std::nullopt, "no unit of " + a_kind(kind) + "'s tolerance, " + example};
    return {Tolerance{*number, false, *exponent}, ""};
}

std::string tolerance_text(const Tolerance& t, Kind kind) {
    const std::string number = numeric::shortest_text(t.number);
    return t.percent ? number + "%" : number + std::string(prefix_of(t.exponent)) + std::string(kind_unit(kind));
}

}  // namespace parts
