#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct NumberCase {
    float value;
    const char* text;
};

// The sign position and the digits; put_number adds the trailing blank.
const NumberCase CASES[] = {
    {0.0f, " 0"},
    {1.0f / 3.0f, " .3333333"},
    {2.0f / 3.0f, " .6666667"},
    {0.05f, " .05"},
    {-0.5f, "-.5"},
    {-45.0f, "-45"},
    {123.456f, " 123.456"},
    {1234.5678f, " 1234.568"},
    {1234567.0f, " 1234567"},
    {12345678.0f, " 1.234568E+07"},
    {1e7f, " 1E+07"},
    {1e-7f, " .0000001"},
    {1e-8f, " 1E-08"},
    {0.012345678f, " 1.234568E-02"},
    {0.0123f, " .0123"},
    // Further cases worked out by hand from the stored binary values.
    {-0.0f, " 0"},
    {1.0f, " 1"},
    {-1.0f, "-1"},
    {10.0f, " 10"},
    {9999999.0f, " 9999999"},
    {0.1f, " .1"},            // 0.100000001490116...
    {100.0f, " 100"},
    {1e-6f, " .000001"},
    {1.5e-7f, " 1.5E-07"},    // n + e = 2 - 8: the exponent -8 is too far
    {2.5f, " 2.5"},
    {1e10f, " 1E+10"},
    {-1e20f, "-1E+20"},
    {3.4028235e38f, " 3.402823E+38"},
    {1e-30f, " 1E-30"},
    {1.4e-45f, " 1.401298E-45"},   // the smallest subnormal, 1.40129846e-45
    {16777215.0f, " 1.677722E+07"},
    {0.5f, " .5"},
    {99999.99f, " 99999.99"},       // held as 99999.9921875
    {9999999.5f, " 1E+07"},         // not representable: held as 1E+07
    {8388607.5f, " 8388608"},       // exactly half: rounds away from zero
    {-8388607.5f, "-8388608"},
    {0.33333334f, " .3333333"},
};

TEST(NumberText, Table) {
    for (const NumberCase& c : CASES) EXPECT_EQ(console::number_text(c.value), c.text) << c.value;
}

TEST(NumberText, Integers) {
    EXPECT_EQ(console::number_text(std::int32_t{65536}), " 65536");
    EXPECT_EQ(console::number_text(std::int32_t{0}), " 0");
    EXPECT_EQ(console::number_text(std::int32_t{-12}), "-12");
    EXPECT_EQ(console::number_text(std::numeric_limits<std::int32_t>::max()), " 2147483647");
    EXPECT_EQ(console::number_text(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

}  // namespace
