// The points a file's reading hands out, most of them read again from the
// file's text when asked for: each is the row as the file wrote it, in
// every way a row can stand in a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "touchstone/touchstone.h"

namespace touchstone {
namespace {

// A point as numbers: the frequency, then S11 S21 S12 S22 as (a, b).
struct ExpectedPoint {
    double freq;
    double a[4], b[4];
};

void expect_points(const std::string& text, const std::vector<ExpectedPoint>& expected) {
    const Reading read = touchstone::read(text);
    ASSERT_TRUE(read.ok) << message(read.error) << "\n" << text;
    const Points& points = read.data.points;
    ASSERT_EQ(points.size(), expected.size()) << text;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const Point p = points[k];
        EXPECT_EQ(p.freq, expected[k].freq) << text << "point " << k;
        EXPECT_EQ(points.freq(k), expected[k].freq) << text << "point " << k;
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(p.a[e], expected[k].a[e]) << text << "point " << k << " element " << e;
            EXPECT_EQ(p.b[e], expected[k].b[e]) << text << "point " << k << " element " << e;
        }
    }
}

const std::string V2 = "[Version] 2.0\n# GHz S MA R 50\n[Number of Ports] 2\n[Number of Frequencies] 3\n";

TEST(TouchstonePoints, EachAsTheFileWroteIt) {
    const ExpectedPoint one = {1, {.1, 3, 5, 7}, {-.2, 4, 6, 8.5}};
    const ExpectedPoint two = {2, {1, 3, 5, 7}, {2, 4, 6, 8}};
    // A byte-order mark, lines ended by CR alone, signs and exponents, a
    // Ctrl-Z straight after the last number.
    expect_points("\xEF\xBB\xBF# GHZ S RI R 50\r1 .1 -.2 +3e0 4 5 6 7 8.5\r2 1 2 3 4 5 6 7 8\x1a" "9 9", {one, two});
    // Commas, tabs, a comment after the numbers, CR LF.
    expect_points("# GHZ S RI R 50\r\n1,.1,-.2,3,4, 5,6\t7 8.5 ! the first\r\n2 1 2 3 4 5 6 7 8!\r\n", {one, two});
    // A row over two lines between rows on one line each.
    expect_points("# GHZ S RI R 50\n1 .1 -.2 3 4 5 6 7 8.5\n1.5 9 9 9 9\n 9 9 9 9\n2 1 2 3 4 5 6 7 8\n",
                  {one, {1.5, {9, 9, 9, 9}, {9, 9, 9, 9}}, two});
}

TEST(TouchstonePoints, InTheOrderTheKeywordsGive) {
    const ExpectedPoint p1 = {1, {.11, .21, .12, .22}, {1, 2, 3, 4}};
    const ExpectedPoint p2 = {2, {.11, .21, .12, .22}, {1, 2, 3, 4}};
    const ExpectedPoint p3 = {3, {.11, .21, .12, .22}, {1, 2, 3, 4}};
    // The order changed between rows: each row read in its own.
    expect_points(V2 + "[Two-Port Data Order] 21_12\n[Network Data]\n1 .11 1 .21 2 .12 3 .22 4\n"
                       "[Two-Port Data Order] 12_21\n2 .11 1 .12 3 .21 2 .22 4\n3 .11 1 .12 3 .21 2 .22 4\n",
                  {p1, p2, p3});
    // A triangle: the missing element mirrors the given one.
    expect_points(V2 + "[Two-Port Data Order] 12_21\n[Matrix Format] Lower\n[Network Data]\n"
                       "1 .11 1 .21 2 .22 4\n2 .11 1 .21 2 .22 4\n3 .11 1 .21 2 .22 4\n",
                  {{1, {.11, .21, .21, .22}, {1, 2, 2, 4}},
                   {2, {.11, .21, .21, .22}, {1, 2, 2, 4}},
                   {3, {.11, .21, .21, .22}, {1, 2, 2, 4}}});
}

TEST(TouchstonePoints, ManyMoreThanABlockOfPlaces) {
    std::string text = "# HZ S MA R 50\n";
    const int count = 3 * 4096 + 7;
    for (int k = 1; k <= count; ++k) text += std::to_string(k) + " .5 " + std::to_string(-k) + " 0 0 0 0 0 0\n";
    const Reading read = touchstone::read(text);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.data.points.size(), static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < read.data.points.size(); ++k) {
        ASSERT_EQ(read.data.points.freq(k), static_cast<double>(k + 1));
        ASSERT_EQ(read.data.points[k].b[0], -static_cast<double>(k + 1));
    }
}

}  // namespace
}  // namespace touchstone
