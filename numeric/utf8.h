#pragma once
// UTF-8 decoding for text that may hold any bytes (a file name, an
// argument): where a well-formed sequence starts, and what it encodes.
#include <cstddef>
#include <string_view>

namespace numeric {

// The UTF-8 sequence at text[i]: its length and code point, or length 0
// where the bytes are none (a stray continuation byte, a lead byte 0xC0,
// 0xC1 or 0xF5 to 0xFF, a sequence cut short, an overlong form, a
// surrogate, a value beyond U+10FFFF). `bad` is then how many bytes one
// replacement stands for: the lead byte and the continuation bytes that
// could still have belonged to it (the W3C and WHATWG decoders' rule).
struct Utf8Sequence {
    std::size_t length = 0, bad = 1;
    char32_t code = 0;
};
Utf8Sequence utf8_at(std::string_view text, std::size_t i);

}  // namespace numeric
