#include <gtest/gtest.h>

#include "design/picture.h"

namespace {

using design::Kind;

// The picture writes SI prefixes and units where the report writes capitals.
TEST(PictureText, ValuesWithPrefixAndUnit) {
    const struct {
        Kind kind;
        double value;
        const char* text;
    } cases[] = {
        {Kind::L, 8.2e-9, "8.2 nH"},       {Kind::L, 470e-12, "470 pH"},   {Kind::C, 1.6e-12, "1.6 pF"},
        {Kind::C, 120e-15, "120 fF"},      {Kind::C, 2.2e-6, "2.2 \u00b5F"}, {Kind::R, 36, "36 \u03a9"},
        {Kind::R, 1500, "1.5 k\u03a9"},    {Kind::R, 2.2e6, "2.2 M\u03a9"}, {Kind::R, 0.58, "580 m\u03a9"},
        {Kind::L, 3.64512e-9, "3.64512 nH"},
    };
    for (const auto& c : cases) EXPECT_EQ(design::picture::value_text(c.kind, c.value), c.text) << c.value;
}

}  // namespace
