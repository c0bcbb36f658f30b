// Text from anywhere (a file name holds any bytes) as XML: the picture
// must stay well-formed whatever it names.
#include "draw/svg.h"
#include "numeric/utf8.h"

namespace draw {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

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
        const numeric::Utf8Sequence s = numeric::utf8_at(text, i);
        if (s.length == 0 || !xml_character(s.code)) out.append(REPLACEMENT);
        else if (s.code == '&') out += "&amp;";
        else if (s.code == '<') out += "&lt;";
        else if (s.code == '>') out += "&gt;";
        else if (s.code == '"') out += "&quot;";
        else out.append(text.substr(i, s.length));
        i += s.length > 0 ? s.length : s.bad;
    }
    return out;
}

}  // namespace draw
