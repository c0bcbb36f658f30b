// Text from anywhere (a file name holds any bytes) as XML: the picture
// must stay well-formed whatever it names.
#include "draw/svg.h"

namespace draw {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

// The UTF-8 sequence at text[i]: its length and code point, or length 0
// when the bytes there are not one (a stray continuation byte, a lead
// byte 0xC0, 0xC1 or 0xF5 to 0xFF, a sequence cut short, an overlong
// form, a surrogate, a value beyond U+10FFFF). `bad` is then how many
// bytes one replacement stands for: the lead byte and the continuation
// bytes that could still have belonged to it.
struct Sequence {
    std::size_t length = 0, bad = 1;
    char32_t code = 0;
};

Sequence decode(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    Sequence s;
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) n = 2, s.code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3, s.code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4, s.code = lead & 0x07u;
    else return s;
    if (lead == 0xE0) low = 0xA0;       // overlong below U+0800
    if (lead == 0xED) high = 0x9F;      // surrogates
    if (lead == 0xF0) low = 0x90;       // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;      // beyond U+10FFFF
    for (std::size_t k = 1; k < n; ++k) {
        if (i + k >= text.size()) return s;
        const unsigned char b = byte(i + k);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return s;
        s.code = (s.code << 6) | (b & 0x3Fu);
        s.bad = k + 1;
    }
    s.length = n;
    return s;
}

// XML 1.0's characters: tab, line feed, carriage return, U+0020 to
// U+D7FF, U+E000 to U+FFFD, U+10000 to U+10FFFF.
bool xml_character(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const Sequence s = decode(text, i);
            if (s.length > 0 && xml_character(s.code)) out.append(text.substr(i, s.length));
            else out.append(REPLACEMENT);
            i += s.length > 0 ? s.length : s.bad;
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                if (xml_character(static_cast<unsigned char>(c))) out += c;
                else out.append(REPLACEMENT);
        }
        ++i;
    }
    return out;
}

}  // namespace draw
