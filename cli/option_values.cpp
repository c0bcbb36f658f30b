#include "cli/option_values.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace kestrel::cli {
namespace {

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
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

std::optional<double> parse_inductance(const std::string& typed) {
    std::string text = lower(typed);
    if (!text.empty() && text.back() == 'h') text.pop_back();
    double scale = 1;
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.back()))) {
        const char prefix = text.back();
        scale = prefix == 'p' ? 1e-12 : prefix == 'n' ? 1e-9 : prefix == 'u' ? 1e-6 : prefix == 'm' ? 1e-3 : 0;
        if (scale == 0) return std::nullopt;
        text.pop_back();
    }
    const auto value = parse_decimal(text);
    if (!value || *value < 0) return std::nullopt;
    return *value * scale;
}

std::optional<std::uint64_t> parse_whole_number(const std::string& text, std::uint64_t most) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end || value > most) return std::nullopt;
    return value;
}

}  // namespace kestrel::cli
