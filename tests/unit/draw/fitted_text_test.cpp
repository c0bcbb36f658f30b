// Texts a picture has a fixed room for: a path of any length.
#include "draw/fitted_text.h"

#include <gtest/gtest.h>

#include "draw/text_extent.h"
#include "numeric/utf8.h"

namespace {

bool whole_utf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const numeric::Utf8Sequence s = numeric::utf8_at(text, i);
        // A length of zero marks bytes that form no sequence; returning here also keeps the loop
        // from standing still at i.
        if (s.length == 0) return false;
        i += s.length;
    }
    return true;
}

TEST(FittedText, CutToTheRoomWithAnEllipsis) {
    const std::string long_name = std::string(200, 'x') + ".s2p";
    const struct {
        std::string text;
        double room, widen;
    } cases[] = {
        {"BFU520.s2p", 1000, 1},
        {long_name, 300, 1},
        {long_name, 300, 1.1},
        {"\u0393\u0393\u0393\u0393\u0393\u0393\u0393\u0393\u0393\u0393", 40, 1},  // two-byte characters
        {long_name, 1, 1},                                                         // not even the ellipsis fits
    };
    for (const auto& c : cases) {
        const std::string got = draw::fitted_text(c.text, 12, c.room, c.widen);
        SCOPED_TRACE(c.text + " in " + std::to_string(c.room));
        // A cut between the two bytes of a Greek letter would fail here.
        EXPECT_TRUE(whole_utf8(got));
        // The widened width is what must fit, so a factor of 1.1 leaves 300 / 1.1, about 272.7,
        // for the text itself.
        if (c.widen * draw::text_width(c.text, 12) <= c.room) {
            EXPECT_EQ(got, c.text);
            continue;
        }
        // The ellipsis takes three bytes in UTF-8, so the kept text is all but the last three; a
        // shorter result would make the subtraction wrap.
        ASSERT_GE(got.size(), 3u);
        EXPECT_EQ(got.substr(got.size() - 3), "\u2026");
        EXPECT_EQ(c.text.compare(0, got.size() - 3, got, 0, got.size() - 3), 0);  // a beginning of the text
        // An ellipsis alone may be wider than the room, as with a room of 1.
        if (got.size() > 3) {
            EXPECT_LE(c.widen * draw::text_width(got, 12), c.room);
        }
    }
}

TEST(FittedText, PathsGiveUpTheirFoldersFirst) {
    const std::string folders = "/home/designer/projects/lna-915/devices/nxp/";
    EXPECT_EQ(draw::fitted_path(folders + "BFU520.s2p", 12, 1000), folders + "BFU520.s2p");
    EXPECT_EQ(draw::fitted_path(folders + "BFU520.s2p", 12, 100), "\u2026/BFU520.s2p");
    EXPECT_EQ(draw::fitted_path("BFU520.s2p", 12, 40), draw::fitted_text("BFU520.s2p", 12, 40));
    // The name is too wide even without its folders, so it is cut as well; the five bytes compared
    // below are the ellipsis, the slash and the first x.
    const std::string cut = draw::fitted_path(folders + std::string(100, 'x'), 12, 100);
    EXPECT_EQ(cut.substr(0, 5), "\u2026/x");
    EXPECT_LE(draw::text_width(cut, 12), 100);
    EXPECT_EQ(draw::file_name(folders + "BFU520.s2p"), "BFU520.s2p");
    EXPECT_EQ(draw::file_name("BFU520.s2p"), "BFU520.s2p");
}

}  // namespace
