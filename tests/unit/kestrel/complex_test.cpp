#include "kestrel/complex.h"

#include <gtest/gtest.h>

#include <string>

#include "console/number_text.h"
#include "device_fixture.h"

namespace kestrel {
namespace {

using testing::fault_of;

TEST(ComplexHelpers, ProductsAndQuotients) {
    // (1 + j2)(3 + j4) = -5 + j10, and back: (-5 + j10)/(3 + j4) = 1 + j2.
    EXPECT_EQ(CMULRE(1, 2, 3, 4), -5);
    EXPECT_EQ(CMULIM(1, 2, 3, 4), 10);
    EXPECT_EQ(CDIVRE(-5, 10, 3, 4), 1);
    EXPECT_EQ(CDIVIM(-5, 10, 3, 4), 2);
    EXPECT_EQ(CMAG(3, 4), 5);
    EXPECT_EQ(CMAG(-3, -4), 5);
}

TEST(ComplexHelpers, AnglesRunFromMinus90To270) {
    struct Case {
        float x, y;
        const char* shown;
    };
    const Case cases[] = {
        {1, -1, "-45"}, {-1, 1, " 135"}, {-1, -1, " 225"}, {-1, 0, " 180"}, {1, 0, " 0"},
        {1, 1, " 45"},
        // On the imaginary axis: the true angle, no fault.
        {0, 1, " 90"}, {0, -1, "-90"}, {0, 0, " 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(console::number_text(CANG(c.x, c.y)), c.shown) << c.x << " " << c.y;
    }
}

TEST(ComplexHelpers, PolarFormCarriesTheSinglePrecisionDegreeFactor) {
    // DEG_PER_RAD is 180 / PI in single precision, so 90 degrees is not
    // exactly pi/2: the real part of 1 at 90 degrees is a tiny negative value.
    float re = POLRE(1, 90);
    EXPECT_LT(re, -8.0e-8f);
    EXPECT_GT(re, -9.0e-8f);
    EXPECT_EQ(console::number_text(re).substr(0, 3), "-8.");
    float im = POLIM(1, 180);
    EXPECT_LT(im, -1.6e-7f);
    EXPECT_GT(im, -1.8e-7f);
    EXPECT_FLOAT_EQ(POLRE(2, 60), 1.0f);
    EXPECT_FLOAT_EQ(POLIM(2, 30), 1.0f);
}

TEST(ComplexHelpers, Constants) {
    EXPECT_EQ(pi_constant(), 3.14159274f);
    EXPECT_EQ(deg_per_rad_constant(), static_cast<float>(180.0L / 3.14159274f));
}

TEST(ComplexHelpers, QuotientByZeroIsAFault) {
    EXPECT_EQ(fault_of([] { CDIVRE(1, 0, 0, 0); }), "Division by zero");
    EXPECT_EQ(fault_of([] { CDIVIM(0, 0, 0, 0); }), "Division by zero");
    EXPECT_EQ(fault_of([] { CMULRE(3e38f, 0, 3e38f, 0); }), "Overflow");
}

}  // namespace
}  // namespace kestrel
