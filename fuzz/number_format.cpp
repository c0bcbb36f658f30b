// The number text and the pictures over arbitrary single values.
//
// Number text: the text is well formed (sign position, plain or exponent
// form by the 7-digit rule, no trailing fraction zeros) and parses back to
// the value to 7 significant digits.
// Pictures: the first byte chooses one of the pictures in use or a picture
// made from the following bytes (literals, one numeric or text field,
// literals); the rest are items. Each item's field has exactly the field's
// width unless it is a number that carries "%", and a number shown reads
// back to the value to the places shown.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/number_text.h"
#include "console/picture.h"
#include "fuzz/check.h"

namespace fuzz {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Takes bytes from the front of the input, as zeros once it is used up.
struct Bytes {
    std::string_view rest;
    unsigned char next() {
        if (rest.empty()) return 0;
        unsigned char c = static_cast<unsigned char>(rest[0]);
        rest.remove_prefix(1);
        return c;
    }
    float single() {
        std::uint32_t bits = 0;
        for (int k = 0; k < 4; ++k) bits = bits << 8 | next();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
};

// |shown - value| within half a unit of the last place shown (10^last),
// with room for the 16-digit rounding that comes first.
bool close_to(long double shown, float value, int last) {
    long double half = 0.5L * std::pow(10.0L, last);
    return std::fabs(shown - static_cast<long double>(value)) <= half * (1 + 1e-9L) + std::fabs(value) * 1e-15L;
}

void check_number_text(float v) {
    std::string t = console::number_text(v);
    if (!std::isfinite(v)) return;  // never stored by the programs; only run
    const std::string where = shown(t) + " for " + std::to_string(v);
    FUZZ_CHECK(t.size() >= 2 && t.size() <= 14, where);
    FUZZ_CHECK(t[0] == (v < 0 ? '-' : ' '), where);
    std::string body = t.substr(1);
    if (v == 0) {
        FUZZ_CHECK(t == " 0", where);
        return;
    }
    // The significant digits D (no leading or trailing zeros) and the power
    // e of the last one, read from the text in either form.
    std::string D;
    int e = 0;
    std::size_t E = body.find('E');
    if (E != std::string::npos) {
        std::string mantissa = body.substr(0, E), exponent = body.substr(E + 1);
        FUZZ_CHECK(mantissa.size() >= 1 && digit(mantissa[0]) && mantissa[0] != '0', where);
        FUZZ_CHECK(mantissa.size() == 1 || (mantissa.size() > 2 && mantissa[1] == '.'), where);
        for (std::size_t i = 2; i < mantissa.size(); ++i) FUZZ_CHECK(digit(mantissa[i]), where);
        FUZZ_CHECK(mantissa.back() != '0' || mantissa.size() == 1, where);
        FUZZ_CHECK(exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-'), where);
        for (std::size_t i = 1; i < exponent.size(); ++i) FUZZ_CHECK(digit(exponent[i]), where);
        D = mantissa.substr(0, 1) + (mantissa.size() > 2 ? mantissa.substr(2) : "");
        e = std::atoi(exponent.c_str()) - static_cast<int>(D.size()) + 1;
    } else {
        std::size_t point = body.find('.');
        std::string integer = body.substr(0, point), fraction = point == std::string::npos ? "" : body.substr(point + 1);
        FUZZ_CHECK(point == std::string::npos || !fraction.empty(), where);
        for (char c : integer + fraction) FUZZ_CHECK(digit(c), where);
        // No zero before the point, none at the end of the fraction.
        FUZZ_CHECK(integer.empty() || integer[0] != '0', where);
        FUZZ_CHECK(fraction.empty() || fraction.back() != '0', where);
        std::string all = integer + fraction;
        std::size_t first = all.find_first_not_of('0'), last = all.find_last_not_of('0');
        FUZZ_CHECK(first != std::string::npos, where);
        D = all.substr(first, last - first + 1);
        e = static_cast<int>(all.size() - 1 - last) - static_cast<int>(fraction.size());
    }
    int n = static_cast<int>(D.size());
    FUZZ_CHECK(n <= 7, where);
    bool plain = std::abs(e) <= 7 && n + e <= 7;
    FUZZ_CHECK(plain == (E == std::string::npos), where);
    long double back = std::strtold(t.c_str(), nullptr);
    FUZZ_CHECK(close_to(back, v, e + n - 7), where);
}

struct Field {
    bool numeric = true;
    int integer = 4, fraction = 2;  // numeric
    bool point = true;
    int width = 7;  // the field's width, either kind
};

// The literal alphabet has neither "#" nor a backslash, so it makes no field.
std::string literal(Bytes& in) {
    static const char alphabet[] = " -=:AB,.%$";
    std::string s(in.next() % 4, ' ');
    for (char& c : s) c = alphabet[in.next() % (sizeof alphabet - 1)];
    return s;
}

// One item's share of the output: its field's text between the literals.
void check_field(const std::string& text, const Field& f, const console::Item& item, const std::string& where) {
    const float* v = std::get_if<float>(&item);
    if (!v || !f.numeric) {
        FUZZ_CHECK(static_cast<int>(text.size()) == f.width, where);
        return;
    }
    if (!std::isfinite(*v)) return;
    std::string number = text;
    if (text[0] == '%') {
        number = text.substr(1);
        FUZZ_CHECK(static_cast<int>(text.size()) > f.width, where);
        // Exponent form keeps one digit even where the field has only one
        // integer position (no picture in use has so few).
        FUZZ_CHECK(static_cast<int>(text.size()) <= f.width + 5 + (f.integer == 1), where);
    } else if (f.integer == 1 && text.compare(0, 2, "-0") == 0) {
        // The sign counts as the one position needed and the "0" before the
        // point comes on top (no picture in use has so few positions).
        FUZZ_CHECK(static_cast<int>(text.size()) == f.width + 1, where);
    } else {
        FUZZ_CHECK(static_cast<int>(text.size()) == f.width, where);
    }
    FUZZ_CHECK((number.find('-') != std::string::npos) == (*v < 0), where);
    std::size_t E = number.find('E');
    int last = -f.fraction;
    if (E != std::string::npos) last += std::atoi(number.c_str() + E + 1);
    FUZZ_CHECK(close_to(std::strtold(number.c_str(), nullptr), *v, last), where);
}

void check_pictures(Bytes in) {
    static const char* const in_use[] = {"####.##", "######.###", "       ######.###", "   ######.###"};
    unsigned char mode = in.next();
    std::string prefix, suffix, picture;
    Field f;
    if (mode % 8 < 4) {
        picture = in_use[mode % 4];
        prefix = picture.substr(0, picture.find('#'));
        std::string field = picture.substr(prefix.size());
        f.integer = static_cast<int>(field.find('.'));
        f.fraction = static_cast<int>(field.size()) - f.integer - 1;
        f.width = static_cast<int>(field.size());
    } else if (mode % 8 < 7) {
        prefix = literal(in);
        unsigned char shape = in.next();
        f.numeric = shape & 1;
        std::string field;
        if (f.numeric) {
            f.integer = 1 + (shape >> 1) % 10;
            f.fraction = (shape >> 5) % 7;
            f.point = f.fraction > 0;
            field = std::string(std::size_t(f.integer), '#') +
                    (f.point ? "." + std::string(std::size_t(f.fraction), '#') : "");
        } else {
            f.width = 2 + (shape >> 1) % 11;
            field = "\\" + std::string(std::size_t(f.width - 2), ' ') + "\\";
        }
        f.width = static_cast<int>(field.size());
        suffix = literal(in);
        picture = prefix + field + suffix;
    } else {
        // Any picture text at all: only run, it must end.
        picture = std::string(in.rest.substr(0, in.next() % 40));
        in.rest.remove_prefix(std::min(in.rest.size(), picture.size()));
    }
    std::vector<console::Item> items;
    for (int k = 0, count = 1 + in.next() % 3; k < count; ++k) {
        unsigned char kind = in.next();
        if (kind % 4 == 0) {
            std::string text(in.next() % 16, ' ');
            for (char& c : text) c = static_cast<char>(in.next());
            items.emplace_back(text);
        } else {
            items.emplace_back(in.single());
        }
    }
    std::string out = console::format_picture(picture, items);
    if (mode % 8 == 7) return;
    const std::string where = shown(picture) + " gives " + shown(out);
    std::size_t at = 0;
    for (const console::Item& item : items) {
        std::string one = console::format_picture(picture, std::vector<console::Item>{item});
        FUZZ_CHECK(out.compare(at, one.size(), one) == 0, where);
        at += one.size();
        FUZZ_CHECK(one.size() >= prefix.size() + suffix.size(), where);
        FUZZ_CHECK(one.compare(0, prefix.size(), prefix) == 0, where);
        FUZZ_CHECK(one.compare(one.size() - suffix.size(), suffix.size(), suffix) == 0, where);
        check_field(one.substr(prefix.size(), one.size() - prefix.size() - suffix.size()), f, item, where);
    }
    FUZZ_CHECK(at == out.size(), where);
}

}  // namespace

void number_format(std::string_view bytes) {
    check_number_text(Bytes{bytes}.single());
    if (bytes.size() > 4) check_pictures(Bytes{bytes.substr(4)});
}

}  // namespace fuzz

FUZZ_ENTRY(number_format)
