// The band side's number text reads back to the same double, over the
// whole range of doubles, and never shows a minus zero.
#include "numeric/shortest_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// The buffer is ample: the shortest text of a double takes at most 24 characters, as in
// -2.2250738585072014e-308. to_chars writes no terminating null, so the string is built from the
// two pointers.
std::string library_text(double v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

TEST(BandShortestText, ReadsBackToTheSameDouble) {
    std::vector<double> values = {1,     -1,     0.1,    100,   1e6,      1e7,   1e8,    1e9,   1e15, 1e16, 1e17,
                                  1e21,  1e22,   1e23,   1.5e-5, 1e-4,   0.001, 123456789012345680000.0,
                                  -2.5e-7, 5e-324, std::numeric_limits<double>::max(), 2.4e9, 120.57000000000002,
                                  0.42748310954575114, 400000000, 4.2e8, 17.5, 1e-300, 9.999999999999999e22};
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 random(13);
    for (int k = 0; k < 20000; ++k) {
        // Random bits reach every exponent, infinities and NaN included, which the next line
        // drops.
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v)) values.push_back(v);
        // Adds more everyday magnitudes: a whole number below 2^53, which a double holds exactly,
        // scaled by 2^-80 to 2^39.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 80));
    }
    for (double v : values) {
        const std::string text = numeric::shortest_text(v);
        ASSERT_LE(text.size(), library_text(v).size()) << v;
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, v) << text;
    }
    // Needs its own check, as -0.0 == 0 would let a wrong sign pass the comparison above.
    EXPECT_EQ(numeric::shortest_text(-0.0), "0");
}

}  // namespace
