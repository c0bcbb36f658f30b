// The box a text's ink lies in: advances side by side, the outlines' reach
// up and down, placed by the anchor. (A rendering confirms the model in
// tests/scripts/test_band_chart_labels.py.)
#include "draw/text_extent.h"

#include <gtest/gtest.h>

namespace {

TEST(TextExtent, WidthsAndBoxes) {
    // DejaVu Sans's figures are all 1303/2048 em wide, its full stop 651/2048.
    EXPECT_DOUBLE_EQ(draw::text_width("0123456789", 2048), 10 * 1303);
    EXPECT_DOUBLE_EQ(draw::text_width("16.51", 10), (4 * 1303 + 651) * 10 / 2048.0);
    EXPECT_DOUBLE_EQ(draw::text_width("", 10), 0);
    const draw::TextBox start = draw::text_box("16.51", 100, 50, 10, draw::Anchor::start);
    const draw::TextBox middle = draw::text_box("16.51", 100, 50, 10, draw::Anchor::middle);
    const draw::TextBox end = draw::text_box("16.51", 100, 50, 10, draw::Anchor::end);
    EXPECT_DOUBLE_EQ(start.left, 100);
    EXPECT_DOUBLE_EQ(middle.left + middle.right, 200);
    EXPECT_DOUBLE_EQ(end.right, 100);
    // Figures stand on the baseline and reach about 0.73 em above it.
    EXPECT_NEAR(start.top, 50 - 7.3, 0.2);
    EXPECT_NEAR(start.bottom, 50, 0.2);
    // A descender reaches below it; a blank has no reach.
    EXPECT_GT(draw::text_box("j", 0, 0, 10, draw::Anchor::start).bottom, 2);
    EXPECT_DOUBLE_EQ(draw::text_box(" ", 0, 0, 10, draw::Anchor::start).height(), 0);
}

TEST(TextExtent, CharactersBeyondTheTable) {
    // Greek, symbols and bytes that are not UTF-8 (shown as U+FFFD) all count.
    EXPECT_GT(draw::text_width("\u0393opt", 10), draw::text_width("opt", 10));
    EXPECT_DOUBLE_EQ(draw::text_width("\u2603", 10), 10);  // not in the table: a wide one, 1 em
    EXPECT_DOUBLE_EQ(draw::text_width("a\xff" "b", 10), draw::text_width("a\u2603b", 10));
}

}  // namespace
