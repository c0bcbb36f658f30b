#include "kestrel/complex.h"

#include <gtest/gtest.h>

#include <string>

#include "console/number_text.h"
#include "touchstone/arithmetic.h"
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
    // The Touchstone reader turns the screens' angles with the same degree.
    EXPECT_EQ(touchstone::deg_per_rad_constant(), deg_per_rad_constant());
}

TEST(ComplexHelpers, QuotientByZeroIsAFault) {
    EXPECT_EQ(fault_of([] { CDIVRE(1, 0, 0, 0); }), "Division by zero");
    EXPECT_EQ(fault_of([] { CDIVIM(0, 0, 0, 0); }), "Division by zero");
    EXPECT_EQ(fault_of([] { CMULRE(3e38f, 0, 3e38f, 0); }), "Overflow");
}

// The value type is the helpers, part by part: a formula written with it
// rounds exactly as the same formula written with the helpers.
TEST(ComplexValue, OperationsAreTheHelpers) {
    const Complex values[] = {{1, 2}, {-0.3f, 0.7f}, {3.3e-5f, -1.7e6f}, {0.6f, 1e-4f}};
    for (const Complex& a : values) {
        for (const Complex& b : values) {
            EXPECT_EQ(a * b, (Complex{CMULRE(a.re, a.im, b.re, b.im), CMULIM(a.re, a.im, b.re, b.im)}));
            EXPECT_EQ(a / b, (Complex{CDIVRE(a.re, a.im, b.re, b.im), CDIVIM(a.re, a.im, b.re, b.im)}));
            const Complex d = a - b;
            EXPECT_EQ(d.re, static_cast<float>(static_cast<long double>(a.re) - b.re));
            EXPECT_EQ(d.im, static_cast<float>(static_cast<long double>(a.im) - b.im));
        }
        EXPECT_EQ(mag(a), CMAG(a.re, a.im));
        EXPECT_EQ(ang(a), CANG(a.re, a.im));
        EXPECT_EQ(polar(a.re, a.im), (Complex{POLRE(a.re, a.im), POLIM(a.re, a.im)}));
        EXPECT_EQ(one_minus(a), (Complex{static_cast<float>(1 - static_cast<long double>(a.re)), -a.im}));
    }
}

}  // namespace
}  // namespace kestrel
