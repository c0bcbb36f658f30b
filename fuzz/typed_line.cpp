// The typed-line parser over arbitrary bytes, with every list of item kinds:
// the first byte gives the number of items (1 to 8), the second their kinds
// (bit k set: item k is a text), the rest is the typed line.
//
// Besides running it, the target reads every line without double quotes a
// second, independent way (split at commas, the number syntax as a small
// matcher, the value by strtof) and requires both readings to agree.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/input.h"
#include "fuzz/check.h"

namespace fuzz {
namespace {

using console::Kind;
using console::ParsedLine;

bool blank(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point (at least one digit), and an exponent
// letter E or D in either case with an optional sign and at least one digit.
bool number_syntax(const std::string& s) {
    std::size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (digit(s[i]))
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0) return false;
    if (i == s.size()) return true;
    if (std::string("EeDd").find(s[i]) == std::string::npos) return false;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    for (; i < s.size() && digit(s[i]); ++i) ++exponent_digits;
    return exponent_digits > 0 && i == s.size();
}

struct Expected {
    ParsedLine::Outcome outcome = ParsedLine::good;
    std::vector<console::Value> values;
};

// The reading of a line without double quotes, by the rules of typed input.
Expected expected_reading(std::string_view line, const std::vector<Kind>& kinds) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    Expected e;
    if (fields.size() != kinds.size()) return {ParsedLine::bad, {}};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::string& f = fields[k];
        if (kinds[k] == Kind::text) {
            std::size_t first = 0, last = f.size();
            while (first < last && blank(f[first])) ++first;
            while (last > first && blank(f[last - 1])) --last;
            e.values.emplace_back(f.substr(first, last - first));
            continue;
        }
        std::string packed;
        for (char c : f)
            if (!blank(c)) packed += c;
        if (packed.empty()) {
            e.values.emplace_back(0.0f);
            continue;
        }
        if (!number_syntax(packed)) return {ParsedLine::bad, {}};
        for (char& c : packed)
            if (c == 'd' || c == 'D') c = 'E';
        float value = std::strtof(packed.c_str(), nullptr);
        if (std::isinf(value)) e.outcome = ParsedLine::overflow;
        e.values.emplace_back(value);
    }
    if (e.outcome != ParsedLine::good) e.values.clear();
    return e;
}

}  // namespace

void typed_line(std::string_view bytes) {
    if (bytes.size() < 2) return;
    std::size_t count = (static_cast<unsigned char>(bytes[0]) & 7u) + 1;
    unsigned text_bits = static_cast<unsigned char>(bytes[1]);
    std::vector<Kind> kinds;
    for (std::size_t k = 0; k < count; ++k) kinds.push_back((text_bits >> k) & 1u ? Kind::text : Kind::number);
    std::string_view line = bytes.substr(2);

    ParsedLine parsed = console::parse_typed_line(line, kinds);
    const std::string where = shown(line);
    if (parsed.outcome != ParsedLine::good) {
        FUZZ_CHECK(parsed.values.empty(), where);
    } else {
        FUZZ_CHECK(parsed.values.size() == kinds.size(), where);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k] == Kind::number) {
                const float* v = std::get_if<float>(&parsed.values[k]);
                FUZZ_CHECK(v != nullptr, where);
                FUZZ_CHECK(std::isfinite(*v), where);
            } else {
                FUZZ_CHECK(std::holds_alternative<std::string>(parsed.values[k]), where);
            }
        }
    }
    if (parsed.outcome == ParsedLine::overflow) {
        bool any_number = false;
        for (Kind k : kinds) any_number |= k == Kind::number;
        FUZZ_CHECK(any_number, where);
    }
    if (line.find('"') != std::string_view::npos) return;

    Expected e = expected_reading(line, kinds);
    FUZZ_CHECK(parsed.outcome == e.outcome,
               where + " outcome " + std::to_string(parsed.outcome) + " expected " + std::to_string(e.outcome));
    FUZZ_CHECK(parsed.values.size() == e.values.size(), where);
    for (std::size_t k = 0; k < e.values.size(); ++k) {
        if (const float* v = std::get_if<float>(&e.values[k])) {
            FUZZ_CHECK(std::get<float>(parsed.values[k]) == *v, where);
        } else {
            FUZZ_CHECK(std::get<std::string>(parsed.values[k]) == std::get<std::string>(e.values[k]), where);
        }
    }
}

}  // namespace fuzz

FUZZ_ENTRY(typed_line)
