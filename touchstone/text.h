#pragma once
// The characters of a Touchstone text: lines, words and numbers, read in
// place without copying. Internal to the reader.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace touchstone::text {

inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
// Blanks and commas (which some hand-made files put between numbers).
inline bool is_separator(char c) { return is_blank(c) || c == ','; }

// One line of the text: its content before any comment, and whether the
// line is a comment of its own.
struct Line {
    std::string_view content;  // up to the first "!" or the line end
    std::string_view comment;  // from the "!" on, when there is one
};

// The next line from pos, which moves past its line end (CR LF, LF or CR).
inline Line next_line(std::string_view text, std::size_t& pos) {
    const char* const start = text.data() + pos;
    const char* const stop = text.data() + text.size();
    // The usual line ends in LF: find it fast, then any CR or "!" before it.
    const void* lf = std::memchr(start, '\n', static_cast<std::size_t>(stop - start));
    const char* end = lf ? static_cast<const char*>(lf) : stop;
    if (const void* cr = std::memchr(start, '\r', static_cast<std::size_t>(end - start))) end = static_cast<const char*>(cr);
    const char* bang = static_cast<const char*>(std::memchr(start, '!', static_cast<std::size_t>(end - start)));
    Line line{std::string_view(start, static_cast<std::size_t>((bang ? bang : end) - start)), {}};
    if (bang) line.comment = std::string_view(bang, static_cast<std::size_t>(end - bang));
    const char* p = end;
    if (p != stop) p += (*p == '\r' && p + 1 != stop && p[1] == '\n') ? 2 : 1;
    pos = static_cast<std::size_t>(p - text.data());
    return line;
}

// The next word of a line from pos (empty at the line's end).
inline std::string_view next_word(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && is_separator(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !is_separator(line[pos])) ++pos;
    return line.substr(start, pos - start);
}

inline bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        char x = a[k], y = b[k];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

inline std::string upper(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A decimal number as instruments write them: optional sign, digits with an
// optional point (".651" included), optional exponent. Nothing else: no
// "inf", "nan" or hexadecimal. A value whose exponent is beyond double
// precision, either way, reads as HUGE_VAL (and so is too large).
// Reads the number that starts at `p` (before `stop`) and returns its end;
// none when no number starts there.
inline const char* read_number(const char* p, const char* stop, double& out) {
    bool negative = false;
    if (p != stop && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // from_chars takes no plus sign, and after a digit or point reads just
    // this grammar.
    if (p == stop || !((*p >= '0' && *p <= '9') || *p == '.')) return nullptr;
    double value = 0;
    auto [end, ec] = std::from_chars(p, stop, value);
    if (ec == std::errc::invalid_argument) return nullptr;
    if (ec == std::errc::result_out_of_range) value = HUGE_VAL;
    out = negative ? -value : value;
    return end;
}

// The same for a word that starts at `p`, where a separator or the end of
// the line (`stop`) follows it; none when the word is not a number (what
// from_chars leaves of the word is not part of one).
inline const char* parse_number_at(const char* p, const char* stop, double& out) {
    double value = 0;
    const char* end = read_number(p, stop, value);
    if (!end || (end != stop && !is_separator(*end))) return nullptr;
    out = value;
    return end;
}

inline std::optional<double> parse_number(std::string_view word) {
    double value = 0;
    const char* end = parse_number_at(word.data(), word.data() + word.size(), value);
    if (end != word.data() + word.size()) return std::nullopt;
    return value;
}

inline bool fits_single(long double value) { return std::isfinite(value) && std::fabs(value) <= static_cast<long double>(FLT_MAX); }
inline bool fits_single(double value) { return std::fabs(value) <= static_cast<double>(FLT_MAX); }

}  // namespace touchstone::text
