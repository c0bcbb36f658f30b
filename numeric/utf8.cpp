#include "numeric/utf8.h"

namespace numeric {

Utf8Sequence utf8_at(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    Utf8Sequence s;
    if (lead < 0x80) return {1, 1, lead};
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) n = 2, s.code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3, s.code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4, s.code = lead & 0x07u;
    else return s;
    if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
    if (lead == 0xED) high = 0x9F;  // surrogates
    if (lead == 0xF0) low = 0x90;   // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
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

}  // namespace numeric
