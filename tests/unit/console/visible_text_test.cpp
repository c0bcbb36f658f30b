// Text from outside shown on a terminal: controls and stray bytes as \xHH,
// one per byte; letters of any script as they are.
#include "console/visible_text.h"

#include <gtest/gtest.h>

namespace {

TEST(VisibleText, ControlsAndStrayBytesEscaped) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain/name.s2p", "plain/name.s2p"},
        {"esc\x1b[31mred", "esc\\x1b[31mred"},
        {"bell\x07tab\tnl\ncr\r", "bell\\x07tab\\x09nl\\x0acr\\x0d"},
        {std::string("nul\0!", 5), "nul\\x00!"},
        {"del\x7f", "del\\x7f"},
        {"csi\xc2\x9b" "2J", "csi\\xc2\\x9b2J"},                 // the C1 control CSI, as UTF-8
        {"caf\xc3\xa9 \xce\xbc \xf0\x9f\x93\xa1", "caf\xc3\xa9 \xce\xbc \xf0\x9f\x93\xa1"},
        {"n\xff\x80\x80.s2p", "n\\xff\\x80\\x80.s2p"},
        {"\xe2\x80" "A", "\\xe2\\x80A"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"back\\slash", "back\\slash"},
    };
    for (const Case& c : cases) EXPECT_EQ(console::visible_text(c.in), c.out) << c.out;
}

}  // namespace
