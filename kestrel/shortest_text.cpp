#include "kestrel/shortest_text.h"

#include <charconv>

namespace kestrel::band {
namespace {

// The fixed form of a scientific text ("1.2345e-03" to "0.0012345"), or
// empty when it would be longer than the scientific one: the library's
// shortest text is the shorter of the two forms of the same digits, fixed on
// a tie. Rewriting the scientific form is quicker than the library's choice.
void append_plain(std::string& out, const char* first, const char* last) {
    const char* e = first;
    while (*e != 'e') ++e;
    const bool negative = *first == '-';
    const char* digits = first + (negative ? 1 : 0);
    std::string d;  // the significant digits, without the point
    for (const char* p = digits; p < e; ++p)
        if (*p != '.') d += *p;
    // The exponent as "e+08" or "e-300"; the text has no terminating zero.
    int exponent = 0;
    std::from_chars(e + 2, last, exponent);
    if (e[1] == '-') exponent = -exponent;
    const auto n = static_cast<int>(d.size());
    std::string fixed(negative ? "-" : "");
    if (exponent >= 0 && n <= exponent + 1) {
        // A whole number: the library writes all its exact digits, not the
        // shortest digits padded with zeros.
        if (static_cast<std::size_t>(exponent + 1 + (negative ? 1 : 0)) > static_cast<std::size_t>(last - first)) {
            out.append(first, last);
            return;
        }
        char buffer[400];
        double value = 0;
        std::from_chars(first, last, value);
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        out.append(buffer, end);
        return;
    }
    if (exponent >= 0) {
        fixed.append(d, 0, static_cast<std::size_t>(exponent + 1)).append(".").append(d, static_cast<std::size_t>(exponent + 1));
    } else {
        fixed.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(d);
    }
    if (fixed.size() <= static_cast<std::size_t>(last - first)) out += fixed;
    else out.append(first, last);
}

}  // namespace

void append_shortest(std::string& out, double value) {
    if (value == 0) {
        out += '0';  // no "-0"
        return;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec == std::errc()) append_plain(out, buffer, end);
}

std::string shortest_text(double value) {
    std::string out;
    append_shortest(out, value);
    return out;
}

}  // namespace kestrel::band
