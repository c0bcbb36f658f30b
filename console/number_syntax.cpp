#include "console/detail/number_syntax.h"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace console::detail {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NumberField read_number_text(std::string_view text) {
    NumberField result;
    if (text.empty()) {
        result.outcome = NumberField::good;
        return result;
    }
    std::string normal;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') normal += text[i++];
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (digit(c)) {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        normal += c;
    }
    if (digits == 0) return result;
    if (i < text.size()) {
        char c = text[i];
        if (c != 'E' && c != 'e' && c != 'D' && c != 'd') return result;
        normal += 'E';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
        std::size_t exponent_digits = 0;
        for (; i < text.size() && digit(text[i]); ++i, ++exponent_digits) normal += text[i];
        if (exponent_digits == 0 || i != text.size()) return result;
    }
    // The conversion may raise floating-point flags; they belong to the
    // formulas of the programs, not to reading.
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    errno = 0;
    float value = std::strtof(normal.c_str(), nullptr);
    bool range = errno == ERANGE;
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    if (std::isinf(value) || (range && std::fabs(value) > 1.0f)) {
        result.outcome = NumberField::overflow;
        return result;
    }
    result.outcome = NumberField::good;
    result.value = value;
    return result;
}

}  // namespace console::detail
