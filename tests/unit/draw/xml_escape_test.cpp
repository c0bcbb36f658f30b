// The escape of any bytes for SVG: markup characters as references, what
// XML cannot hold as U+FFFD, one for each ill-formed part of a sequence.
#include "draw/svg.h"

#include <gtest/gtest.h>

namespace {

#define FFFD "\xEF\xBF\xBD"

TEST(XmlEscape, EveryByteSequenceGivesXmlText) {
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"markup", "a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c'"},
        {"letters of any script", "caf\xC3\xA9 \xCE\xBC \xE2\x80\xB2 \xF0\x9F\x93\xA1", "caf\xC3\xA9 \xCE\xBC \xE2\x80\xB2 \xF0\x9F\x93\xA1"},
        {"tab, line feed, carriage return", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"C0 controls", std::string("a\x01\x1b\x1f", 4) + std::string(1, '\0'), "a" FFFD FFFD FFFD FFFD},
        {"DEL and C1 are XML characters", "\x7F\xC2\x85", "\x7F\xC2\x85"},
        {"lead byte 0xFF and its would-be continuations", "n\xFF\x80\x80.s2p", "n" FFFD FFFD FFFD ".s2p"},
        {"lead bytes 0xF5 to 0xFE", "\xF5\x80\x80\x80|\xF8|\xFE", FFFD FFFD FFFD FFFD "|" FFFD "|" FFFD},
        {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF", FFFD FFFD},
        {"U+FFFD itself", FFFD, FFFD},
        {"overlong slash", "\xC0\xAF", FFFD FFFD},
        {"overlong three bytes", "\xE0\x80\xAF", FFFD FFFD FFFD},
        {"overlong four bytes", "\xF0\x80\x80\xAF", FFFD FFFD FFFD FFFD},
        {"surrogate", "\xED\xA0\x80", FFFD FFFD FFFD},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},
        {"highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"cut short, then ASCII", "\xE2\x80" "A", FFFD "A"},
        {"cut short at the end", "\xF0\x9F\x93", FFFD},
        {"stray continuation", "\x80" "a\xBF", FFFD "a" FFFD},
    };
    for (const Case& c : cases) EXPECT_EQ(draw::escape(c.in), c.out) << c.name;
}

// Whatever the bytes, the result is UTF-8 of XML characters with no raw
// markup: checked for every pair of bytes (and a byte before and after).
TEST(XmlEscape, AllByteWindows) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string in = {'x', static_cast<char>(a), static_cast<char>(b), '\xE2'};
            const std::string out = draw::escape(in);
            for (std::size_t i = 0; i < out.size();) {
                const auto c = static_cast<unsigned char>(out[i]);
                ASSERT_FALSE(c == '<' || c == '>' || c == '"' || (c < 0x20 && c != '\t' && c != '\n' && c != '\r'))
                    << a << " " << b;
                const bool reference = out.compare(i, 5, "&amp;") == 0 || out.compare(i, 4, "&lt;") == 0 ||
                                       out.compare(i, 4, "&gt;") == 0 || out.compare(i, 6, "&quot;") == 0;
                ASSERT_TRUE(c != '&' || reference);
                // Lengths from the lead byte; the decoding is checked by the table above.
                const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                ASSERT_TRUE(c < 0x80 || (c >= 0xC2 && c <= 0xF4)) << a << " " << b;
                for (std::size_t k = 1; k < n; ++k) ASSERT_EQ(static_cast<unsigned char>(out[i + k]) & 0xC0, 0x80);
                // Not U+FFFE, U+FFFF, nor a surrogate.
                if (n == 3) {
                    const auto next = static_cast<unsigned char>(out[i + 1]), last = static_cast<unsigned char>(out[i + 2]);
                    ASSERT_FALSE(c == 0xEF && next == 0xBF && last >= 0xBE);
                    ASSERT_FALSE(c == 0xED && next >= 0xA0);
                }
                i += n;
            }
        }
    }
}

}  // namespace
