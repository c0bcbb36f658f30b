#include "kestrel/touchstone_reader.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>

#include "kestrel/complex.h"
#include "kestrel/renormalise.h"

namespace kestrel {
namespace {

using X = long double;

enum class Format { MA, DB, RI };

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::string upper(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The words of a line, split at blanks (and commas, which some hand-made
// files put between numbers).
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (is_blank(line[i]) || line[i] == ',')) ++i;
        std::size_t start = i;
        while (i < line.size() && !is_blank(line[i]) && line[i] != ',') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A decimal number as instruments write them: optional sign, digits with an
// optional point (".651" included), optional exponent. Nothing else: no
// "inf", "nan" or hexadecimal.
std::optional<double> parse_number(std::string_view word) {
    std::size_t i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
    std::size_t mantissa_start = i, digits = 0;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i, ++digits;
    if (i < word.size() && word[i] == '.') {
        ++i;
        while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i, ++exponent_digits;
        if (exponent_digits == 0) return std::nullopt;
    }
    if (i != word.size()) return std::nullopt;
    // from_chars takes no plus sign and reads the exponent's own sign itself.
    double value = 0;
    const char* first = word.data() + mantissa_start;
    auto [end, ec] = std::from_chars(first, word.data() + word.size(), value);
    if (end != word.data() + word.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) value = HUGE_VAL;  // tiny values read as 0
    return negative ? -value : value;
}

struct Options {
    std::string unit = "GHZ";
    Format format = Format::MA;
    X r = 50;
};

// The option line after its "#": each keyword optional, in any case and order.
std::optional<TouchstoneError> parse_options(std::string_view rest, int line, Options& options) {
    const auto list = words(rest);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::string word = upper(list[k]);
        if (word == "HZ" || word == "KHZ" || word == "MHZ" || word == "GHZ") {
            options.unit = std::string(list[k]);
        } else if (word == "S") {
        } else if (word == "Y" || word == "Z" || word == "H" || word == "G") {
            return TouchstoneError{word + "-parameters, not S-parameters", line};
        } else if (word == "MA") {
            options.format = Format::MA;
        } else if (word == "DB") {
            options.format = Format::DB;
        } else if (word == "RI") {
            options.format = Format::RI;
        } else if (word == "R" && k + 1 < list.size()) {
            auto value = parse_number(list[++k]);
            // The resistance is shown as a single: it must be one, and not 0.
            if (!value || !std::isfinite(*value) || !(*value <= FLT_MAX) || !(static_cast<float>(*value) > 0))
                return TouchstoneError{"Bad reference resistance", line};
            options.r = *value;
        } else {
            return TouchstoneError{"Bad option line", line};
        }
    }
    return std::nullopt;
}

bool fits_single(X value) { return std::isfinite(value) && std::fabs(value) <= X(FLT_MAX); }

// Nine numbers of one point to the program's form: 50-ohm reference,
// linear magnitude, angle in degrees. Magnitude-angle data at 50 ohms are
// taken exactly as written.
std::optional<TouchstoneError> convert_point(const double (&n)[9], const Options& options,
                                             int line, TouchstonePoint& point) {
    static constexpr int I[4] = {1, 2, 1, 2}, J[4] = {1, 1, 2, 2};  // S11 S21 S12 S22
    const X deg = deg_per_rad_constant();
    if (!fits_single(n[0])) return TouchstoneError{"Number too large", line};
    point.freq = static_cast<float>(n[0]);
    X mag[4], ang[4];
    for (int e = 0; e < 4; ++e) {
        const X a = n[1 + 2 * e], b = n[2 + 2 * e];
        switch (options.format) {
            case Format::MA: mag[e] = a, ang[e] = b; break;
            case Format::DB: mag[e] = std::pow(10.0L, a / 20), ang[e] = b; break;
            case Format::RI:
                mag[e] = std::hypot(a, b);
                ang[e] = (a == 0 && b == 0) ? 0 : std::atan2(b, a) * deg;
                break;
        }
    }
    if (options.r != 50) {
        ComplexL s[4];
        for (int e = 0; e < 4; ++e) s[e] = std::polar(mag[e], ang[e] / deg);
        SMatrix at_r{s[0], s[2], s[1], s[3]}, at_50;
        if (!renormalise(at_r, options.r, 50, at_50))
            return TouchstoneError{"S-parameters cannot be renormalised", line};
        s[0] = at_50.s11, s[1] = at_50.s21, s[2] = at_50.s12, s[3] = at_50.s22;
        for (int e = 0; e < 4; ++e) {
            mag[e] = std::abs(s[e]);
            ang[e] = s[e] == ComplexL(0) ? 0 : std::arg(s[e]) * deg;
        }
    }
    for (int e = 0; e < 4; ++e) {
        if (!fits_single(mag[e]) || !fits_single(ang[e])) return TouchstoneError{"Number too large", line};
        point.SM[I[e]][J[e]] = static_cast<float>(mag[e]);
        point.SA[I[e]][J[e]] = static_cast<float>(ang[e]);
    }
    return std::nullopt;
}

// The next line of the text, without its line end (CR LF, LF or CR).
std::string_view next_line(std::string_view text, std::size_t& pos) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    std::string_view content = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size()) {
        const bool cr = text[pos] == '\r';
        ++pos;
        if (cr && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return content;
}

}  // namespace

TouchstoneRead read_touchstone(std::string_view text) {
    TouchstoneRead result;
    Options options;
    bool options_seen = false, block_ended = false;
    double numbers[9];
    int count = 0, point_line = 0;
    double previous_freq = 0;
    int line = 0;
    auto fail = [&](std::string problem, int at) {
        result.ok = false;
        result.error = TouchstoneError{std::move(problem), at};
        return result;
    };

    std::size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;  // a byte-order mark is not text
    while (pos < text.size() && !block_ended) {
        std::string_view content = next_line(text, pos);
        ++line;

        if (auto bang = content.find('!'); bang != std::string_view::npos) content = content.substr(0, bang);
        std::size_t first = 0;
        while (first < content.size() && is_blank(content[first])) ++first;
        if (first == content.size()) continue;
        if (content[first] == '#') {
            // Only the first option line counts, and only before the data.
            if (!options_seen && result.data.points.empty() && count == 0) {
                options_seen = true;
                if (auto error = parse_options(content.substr(first + 1), line, options)) return fail(error->problem, error->line);
            }
            continue;
        }
        for (std::string_view word : words(content)) {
            if (count == 9) {
                // A point begins at the start of a line: numbers left on the
                // line of a completed point mean the count went wrong.
                return fail("Data point not of 9 numbers", point_line);
            }
            auto value = parse_number(word);
            if (!value) return fail("Not a number", line);
            if (count == 0) {
                if (!result.data.points.empty() && !(*value > previous_freq)) {
                    block_ended = true;  // the noise-parameter block begins
                    break;
                }
                point_line = line;
            }
            numbers[count++] = *value;
        }
        if (count == 9) {
            TouchstonePoint point;
            if (auto error = convert_point(numbers, options, point_line, point)) return fail(error->problem, error->line);
            previous_freq = numbers[0];
            result.data.points.push_back(point);
            count = 0;
        }
    }
    if (count > 0) return fail("Fewer than 9 numbers in the last data point", point_line);
    if (result.data.points.empty()) return fail("No data points", line > 0 ? line : 1);
    result.data.FUNIT = options.unit;
    result.data.R = static_cast<float>(options.r);
    result.data.renormalised = options.r != 50;
    result.ok = true;
    return result;
}

std::string touchstone_message(const TouchstoneError& error) {
    return error.problem + " (Touchstone file, line " + std::to_string(error.line) + ")";
}

}  // namespace kestrel
