#include "matching/circuits.h"

#include <gtest/gtest.h>

#include <string>

#include "console/fault.h"

namespace {

using matching::element_value;

// OMEGA at 1E8 Hz, as the frame stores it: (2 x 3.1415927) x 1E8 in single.
const float OMEGA_1E8 = static_cast<float>(2 * static_cast<long double>(3.1415927f) * 1e8L);

struct Case {
    float X;
    double value;
    std::string unit;
};

TEST(ElementValue, CapacitanceBelowZeroInductanceFromZeroUp) {
    for (const Case& c : {Case{-25, 63.662, "pF"}, Case{20, 0.032, "uH"}, Case{0, 0, "uH"},
                          Case{-20, 79.577, "pF"}, Case{25, 0.040, "uH"}}) {
        SCOPED_TRACE(c.X);
        matching::ElementValue v = element_value(c.X, OMEGA_1E8);
        EXPECT_NEAR(v.value, c.value, 0.0005);
        EXPECT_EQ(v.unit, c.unit);
    }
}

TEST(ElementValue, CapacitanceBeyondSinglePrecisionIsOverflow) {
    try {
        element_value(-1e-40f, OMEGA_1E8);
        FAIL() << "no fault";
    } catch (const console::ArithmeticFault& fault) {
        EXPECT_EQ(fault.message, "Overflow");
    }
}

}  // namespace
