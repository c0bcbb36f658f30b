// The one-port file of a match: each format of the option line gives the
// same load, and what a load file cannot hold is refused at its line.
#include <gtest/gtest.h>

#include <cmath>

#include "band/load_source.h"

namespace {

// 40 + 30j ohms at 1 GHz: S = (-10 + 30j)/(90 + 30j) = 0 + 1/3 j, Z/50 =
// 0.8 + 0.6j, Y*50 = 0.8 - 0.6j (|S| = 1/3 at 90 degrees, -9.542 dB).
TEST(LoadSource, EveryFormatGivesTheSameLoad) {
    const char* const texts[] = {
        "# GHZ S RI R 50\n1 0 0.3333333333333333\n2 0 0.3333333333333333\n",
        "! a comment\n# ghz s ma r 50\n1 0.3333333333333333 90 ! on the row too\n2 0.3333333333333333 90\n",
        "# GHZ S DB R 50\n1 -9.542425094393248 90\n2 -9.542425094393248 90\n",
        "# MHZ Z RI R 50\n1000 0.8 0.6\n2000 0.8 0.6\n",
        "# MHZ Y RI R 50\n1000 0.8 -0.6\n2000 0.8 -0.6\n",
        "1 0.3333333333333333 90\r\n2 0.3333333333333333 90\r\n",  // GHZ S MA R 50 by default
    };
    for (const char* text : texts) {
        const kestrel::band::LoadRead read = kestrel::band::parse_load_source(text);
        ASSERT_EQ(read.error, "") << text;
        ASSERT_EQ(read.points.size(), 2u);
        EXPECT_DOUBLE_EQ(read.points[0].freq_hz, 1e9);
        EXPECT_NEAR(read.points[0].z.real(), 40, 1e-9) << text;
        EXPECT_NEAR(read.points[0].z.imag(), 30, 1e-9) << text;
    }
}

TEST(LoadSource, RefusedAtTheLine) {
    const std::pair<const char*, int> cases[] = {
        {"[Version] 2.0\n# GHZ S RI R 50\n", 1},
        {"# GHZ S RI R 50\n1 0 0 0 0\n", 2},       // a two-port's row
        {"# GHZ S RI R 50\n1 0 x\n", 2},
        {"# GHZ S RI R 50\n2 0 0\n1 0 0\n", 3},    // falling frequencies
        {"# GHZ S RI R 50\n1 1 0\n2 0 0\n", 2},    // |S| = 1: no resistance
        {"# GHZ H RI R 50\n1 0 0\n", 1},
        {"# GHZ S RI R 50\n1 0 0\n", 2},           // one point
    };
    for (const auto& [text, line] : cases) {
        const kestrel::band::LoadRead read = kestrel::band::parse_load_source(text);
        EXPECT_NE(read.error, "") << text;
        EXPECT_TRUE(read.points.empty()) << text;
        EXPECT_EQ(read.line, line) << text;
    }
}

}  // namespace
