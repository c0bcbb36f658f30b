// Frequencies in the digits a file wrote: back from hertz without the
// conversion's binary tail, never an exponent, more digits only where two
// points need them.
#include "draw/frequency_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FrequencyText, TheDigitsAFileWrote) {
    struct Case {
        double in_unit, unit_hz;
        const char* text;
    } cases[] = {
        {2400000001, 1, "2400000001"}, {2400000000, 1, "2400000000"}, {1.775, 1e9, "1.775"},
        {0.03, 1e9, "0.03"},           {400, 1e6, "400"},               {1e-9, 1e9, "0.000000001"},
        {123456.789012, 1e3, "123456.789012"}, {40000000000, 1, "40000000000"}, {0, 1e9, "0"},
    };
    for (const Case& c : cases) {
        // As the band side holds it: the file's number times the unit, in hertz.
        const double hz = c.in_unit * c.unit_hz;
        EXPECT_EQ(draw::frequency_digits(hz / c.unit_hz), c.text) << c.text;
    }
    // The quotient's tail is not the file's: 1.775 GHz is 1775000000.0000002 / 1e9 or so.
    EXPECT_EQ(draw::frequency_digits(std::nextafter(1.775, 2.0)), "1.775");
    EXPECT_EQ(draw::frequency_digits(-2.5), "-2.5");
}

TEST(FrequencyText, DigitsToTellNeighboursApart) {
    EXPECT_EQ(draw::digits_apart(2400000001, 2400000002), draw::FILE_DIGITS);
    EXPECT_EQ(draw::digits_apart(1.0, 1.5), draw::FILE_DIGITS);
    const double a = 1.0000000000000002, b = 1.0000000000000004;  // apart in the 16th digit and beyond
    const int d = draw::digits_apart(a, b);
    EXPECT_GT(d, draw::FILE_DIGITS);
    EXPECT_NE(draw::frequency_digits(a, d), draw::frequency_digits(b, d));
}

TEST(FrequencyText, InTheUnitThatSuitsIt) {
    EXPECT_EQ(draw::frequency_text(1.775e9), "1.775 GHz");
    EXPECT_EQ(draw::frequency_text(999.5e6), "999.5 MHz");
    EXPECT_EQ(draw::frequency_text(2400000001), "2.400000001 GHz");
    EXPECT_EQ(draw::frequency_text(12), "12 Hz");
}

}  // namespace
