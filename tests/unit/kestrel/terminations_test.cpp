#include "kestrel/terminations.h"

#include <gtest/gtest.h>

#include "console/number_text.h"
#include "device_fixture.h"
#include "kestrel/precision.h"

namespace kestrel {
namespace {

TEST(Terminations, MatchedSourceStaysOffZero) {
    // 50 + j0 ohms: the reactance is taken as 1E-4 ohms.
    Complex z{single(50.0L / 50), single(Wide(typed_imaginary(0)) / 50)};
    EXPECT_EQ(z.re, 1);
    EXPECT_FLOAT_EQ(z.im, 2e-6f);
    Reflection g = reflection_of(z);
    EXPECT_EQ(console::number_text(g.mag), " .000001");
    EXPECT_EQ(console::number_text(g.ang), " 89.99994");
}

TEST(Terminations, ShortCircuitLoad) {
    Reflection g = reflection_of({0, single(Wide(typed_imaginary(0)) / 50)});
    EXPECT_EQ(console::number_text(g.mag), " 1");
    EXPECT_EQ(console::number_text(g.re), "-1");
    EXPECT_LT(g.ang, 180);
    EXPECT_GT(g.ang, 179.99f);
}

TEST(Terminations, CoefficientsOfTypicalImpedances) {
    struct Case {
        float r, x;       // ohms
        double re, im;    // (z - 50) / (z + 50), worked by hand
    };
    const Case cases[] = {
        {100, 0, 1.0 / 3, 0},
        {25, 0, -1.0 / 3, 0},
        {50, 50, 0.2, 0.4},     // j50 / (100 + j50)
        {0, 50, 0, 1},          // a pure reactance of Z0: |gamma| = 1 at 90 degrees
        {-25, 0, -3, 0},        // a negative resistance reflects more than it receives
    };
    for (const Case& c : cases) {
        Reflection g = reflection_of({c.r / 50, c.x / 50});
        EXPECT_NEAR(g.re, c.re, 1e-6) << c.r << " " << c.x;
        EXPECT_NEAR(g.im, c.im, 1e-6) << c.r << " " << c.x;
    }
    EXPECT_EQ(typed_imaginary(0), 1E-4f);
    EXPECT_EQ(typed_imaginary(-0.0f), 1E-4f);
    EXPECT_EQ(typed_imaginary(3), 3);
}

}  // namespace
}  // namespace kestrel
