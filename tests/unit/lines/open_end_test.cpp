// An open end's length extension: Kirschning, Jansen and Koster's model
// against Hammerstad's older closed form, a second fit to the same
// numerical results, and the figure every textbook quotes, about 0.4 h
// for a strip as wide as the board is high.
#include <gtest/gtest.h>

#include "lines/open_end.h"
#include "lines/quasi_static.h"

namespace {

TEST(OpenEnd, TwoModelsAgree) {
    for (double u : {0.5, 1.0, 2.0})
        for (double er : {2.2, 3.66, 9.8}) {
            const double e = lines::quasi_static(u, 0, er).eeff;
            const double kjk = lines::open_end_kjk(u, er, e), ham = lines::open_end_hammerstad(u, e);
            EXPECT_NEAR(kjk, ham, 0.06 * ham) << u << " " << er;
            EXPECT_GT(kjk, 0.25) << u << " " << er;
            EXPECT_LT(kjk, 0.55) << u << " " << er;
        }
}

// A wider strip fringes more: the extension grows with the width.
TEST(OpenEnd, GrowsWithWidth) {
    double last = 0;
    for (double u : {0.1, 0.3, 1.0, 3.0, 10.0}) {
        const double x = lines::open_end_kjk(u, 4.4, lines::quasi_static(u, 0, 4.4).eeff);
        EXPECT_GT(x, last) << u;
        last = x;
    }
}

}  // namespace
