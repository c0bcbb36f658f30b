#include "console/visible_text.h"

#include <cstdio>

#include "numeric/utf8.h"

namespace console {
namespace {

bool control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void hex_bytes(std::string& out, std::string_view bytes) {
    for (char byte : bytes) {
        char text[8];
        std::snprintf(text, sizeof text, "\\x%02x", static_cast<unsigned char>(byte));
        out += text;
    }
}

}  // namespace

std::string visible_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const numeric::Utf8Sequence s = numeric::utf8_at(text, i);
        const std::size_t n = s.length > 0 ? s.length : s.bad;
        if (s.length == 0 || control(s.code)) hex_bytes(out, text.substr(i, n));
        else out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace console
