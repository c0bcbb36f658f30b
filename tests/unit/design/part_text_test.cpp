#include "design/part_text.h"

#include <gtest/gtest.h>

namespace {

using design::Kind;

TEST(PartText, SpiceNumbers) {
    const std::pair<double, const char*> cases[] = {
        {8.2e-9, "8.2n"},   {3.3e-12, "3.3p"},  {100, "100"},       {1500, "1.5k"},   {0.58, "580m"},
        {1e6, "1meg"},      {2.2e9, "2.2g"},    {120e-15, "120f"},  {4.7e-6, "4.7u"}, {999.9996, "1k"},
        {3.72999e-9, "3.72999n"}, {36, "36"},   {0.0579799, "57.9799m"}, {1e-15, "1f"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(design::spice_number(x), text) << x;
}

TEST(PartText, AsWrittenIsSixDigits) {
    EXPECT_EQ(design::as_written(3.7299912345e-9), 3.72999e-9);
    EXPECT_EQ(design::as_written(0.5797987), 0.579799);
    EXPECT_EQ(design::as_written(8.2e-9), 8.2e-9);
}

TEST(PartText, ReportValues) {
    EXPECT_EQ(design::value_with_unit(Kind::L, 8.2e-9), "8.2 NH");
    EXPECT_EQ(design::value_with_unit(Kind::C, 1.50945e-12), "1.509 PF");
    EXPECT_EQ(design::value_with_unit(Kind::C, 0.12e-12), "120 FF");
    EXPECT_EQ(design::value_with_unit(Kind::R, 36), "36 OHM");
    EXPECT_EQ(design::value_with_unit(Kind::R, 0.5798), "0.5798 OHM");
    EXPECT_EQ(design::value_with_unit(Kind::R, 1100), "1.1 KOHM");
}

TEST(PartText, LossResistorsAreNamedAfterTheirPart) {
    design::Part p;
    p.ref = "L1";
    EXPECT_EQ(p.esr_ref(), "RL1");
}

}  // namespace
