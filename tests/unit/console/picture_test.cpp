#include "console/picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using console::Item;

struct PictureCase {
    const char* picture;
    float value;
    const char* text;
};

const PictureCase CASES[] = {
    {"####.##", 50.0f, "  50.00"},
    {"######.###", 50.0f, "    50.000"},
    {"####.##", -25.0f, " -25.00"},
    {"######.###", -25.0f, "   -25.000"},
    {"####.##", 0.0f, "   0.00"},
    {"######.###", 0.0f, "     0.000"},
    {"####.##", 0.5f, "   0.50"},
    {"####.##", 0.125f, "   0.13"},
    {"####.##", -0.004f, "  -0.00"},
    {"####.##", 999.999f, "1000.00"},
    {"####.##", 1234.567f, "1234.57"},
    {"######.###", 1234.567f, "  1234.567"},
    {"####.##", 12345.6f, "%12345.60"},
    {"######.###", 12345.6f, " 12345.600"},
    {"####.##", -1234.5f, "%-1234.50"},
    {"######.###", 1234567.0f, "%1234567.000"},
    {"####.##", 1e9f, "% 100.00E+07"},
    {"######.###", -1e9f, "%-10000.000E+05"},
    {"######.###", 99999.99f, " 99999.992"},
    {"####.##", 0.005f, "   0.00"},
    {"####.##", 9999.996f, "%10000.00"},
    // Worked out by hand: four characters over still grow the field, five
    // switch to the exponent form.
    {"####.##", 12345678.0f, "%12345678.00"},
    {"####.##", -1234567.0f, "%-1234567.00"},
    {"####.##", 123456789.0f, "% 123.46E+06"},  // held as 123456792
    {"####.##", -12345678.0f, "%-123.46E+05"},
    {"####.##", 0.375f, "   0.38"},
    {"####.##", -0.375f, "  -0.38"},
    {"####.##", -999.996f, "%-1000.00"},
    {"       ######.###", 3.25f, "            3.250"},
    {"   ######.###", -1.5f, "       -1.500"},
    {"####.##", 3.4028235e38f, "% 340.28E+36"},
};

TEST(Picture, NumericFields) {
    for (const PictureCase& c : CASES) {
        std::vector<Item> items{c.value};
        EXPECT_EQ(console::format_picture(c.picture, items), c.text) << c.picture << " " << c.value;
    }
}

struct TextCase {
    const char* picture;
    const char* text;
    const char* shown;
};

const TextCase TEXT_CASES[] = {
    {"\\ \\", "AB", "AB "},
    {"\\ \\", "ABCD", "ABC"},
    {"\\    \\", "Z", "Z     "},
    {"\\      \\", "SIXSIX", "SIXSIX  "},
    {"\\\\", "ABC", "AB"},
    {"\\\\", "", "  "},
};

TEST(Picture, TextFields) {
    for (const TextCase& c : TEXT_CASES) {
        std::vector<Item> items{std::string(c.text)};
        EXPECT_EQ(console::format_picture(c.picture, items), c.shown) << c.picture;
    }
}

TEST(Picture, LiteralsAndRepetition) {
    // Literals before the first field come first; those after a field follow
    // the item that filled it; the picture starts again for further items.
    std::vector<Item> items{1.0f, 2.0f};
    EXPECT_EQ(console::format_picture("   ######.###", items), "        1.000        2.000");
    std::vector<Item> pair{std::string("S11"), 0.5f};
    EXPECT_EQ(console::format_picture("<\\ \\> = ##.# ohm", pair), "<S11> =  0.5 ohm");
    std::vector<Item> three{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(console::format_picture("A#B#C", three), "A1B2CA3B");
    std::vector<Item> text_only{std::string("x")};
    EXPECT_EQ(console::format_picture("no fields", text_only), "no fields");
}

}  // namespace
