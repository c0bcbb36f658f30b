// Non-unilateral gain circles against the double-precision two-port engine:
// its circles of operating power gain, and GP at points on them.
#include "kestrel/bilateral_circles.h"

#include <gtest/gtest.h>

#include "circle_devices.h"
#include "kestrel/complex.h"
#include "twoport/gain_circles.h"
#include "twoport/gains.h"
#include "twoport/max_gain.h"

namespace {

using namespace circle_test;

kestrel::BilateralCircle circle_of(const Device& d, double gain_db) {
    return kestrel::bilateral_circle(two_port(d), float(gain_db));
}

twoport::Circle engine_circle(const Device& d, double gain_db) {
    return twoport::gp_circle(d.s(), twoport::power_ratio(gain_db));
}

struct Case {
    Device device;
    double gain_db;
};

class BilateralCircleTest : public ::testing::TestWithParam<Case> {};

TEST_P(BilateralCircleTest, PointsOnTheCircleGiveTheGain) {
    const auto& [d, gain_db] = GetParam();
    const twoport::Circle t = engine_circle(d, gain_db);
    kestrel::BilateralCircle c = circle_of(d, gain_db);
    ASSERT_TRUE(c.reachable);
    // The printed distance and radius carry the sign of 1 + g D2.
    EXPECT_TRUE(close(std::fabs(c.DISTANCE), std::abs(t.centre), 1e-4));
    EXPECT_TRUE(close(std::fabs(c.RADIUS), t.radius, 1e-4));
    EXPECT_EQ(c.DISTANCE < 0, c.DENOMINATOR < 0);
    EXPECT_EQ(c.RADIUS < 0, c.DENOMINATOR < 0);
    cd centre = polar(c.DISTANCE, c.ANGLE);
    EXPECT_NEAR(std::abs(centre - t.centre), 0, 1e-4 * (1 + std::abs(t.centre)));
    EXPECT_GT(c.ANGLE, -180);
    EXPECT_LE(c.ANGLE, 180);
    for (double theta = 0; theta < 360; theta += 30) {
        cd gl = centre + polar(c.RADIUS, theta);
        if (std::norm(twoport::gamma_in(d.s(), gl)) == 1) continue;
        EXPECT_NEAR(db(twoport::gp(d.s(), gl)), gain_db, 1e-3) << theta;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, BilateralCircleTest,
                         ::testing::Values(Case{STABLE, 10}, Case{STABLE, 0}, Case{STABLE, 11},
                                           Case{UNSTABLE, 12}, Case{UNSTABLE, 20},
                                           Case{UNILATERAL, 13}, Case{UNILATERAL, 5},
                                           // |DELTA| > |S22|: 1 + g D2 < 0
                                           Case{LARGE_DELTA, 6}));

TEST(BilateralCircle, AGainAboveTheMaximumCannotBeReached) {
    // The stable device delivers at most about 11.38 dB; the radicand is
    // negative from there up to about 19.77 dB, where the circles lie
    // outside the chart.
    double gmax_db = db(twoport::mag(STABLE.s()));
    EXPECT_FALSE(circle_of(STABLE, gmax_db + 0.1).reachable);
    EXPECT_FALSE(circle_of(STABLE, gmax_db + 5).reachable);
    EXPECT_TRUE(circle_of(STABLE, 20).reachable);
    kestrel::BilateralCircle at_max = circle_of(STABLE, gmax_db);
    EXPECT_TRUE(at_max.reachable);
    EXPECT_NEAR(at_max.RADIUS, 0, 2e-3);
}

TEST(BilateralCircle, TheCentreAngleStaysAboveMinus180) {
    // S11 = 0 makes C2 = S22: a C2 at 180 degrees turns -180 into 180.
    Device d = STABLE;
    d.m11 = 0;
    for (double a22 : {179.9999, 180.0, 180.0001, -179.9999, 90.0, -90.0}) {
        d.a22 = a22;
        kestrel::BilateralCircle c = circle_of(d, 8);
        EXPECT_GT(c.ANGLE, -180) << a22;
        EXPECT_LE(c.ANGLE, 180) << a22;
        EXPECT_NEAR(std::cos((c.ANGLE + a22) * kPi / 180), 1, 1e-9) << a22;
    }
}

TEST(BilateralCircle, NoTransmissionIsAFault) {
    Device d = STABLE;
    d.m21 = 0;
    EXPECT_EQ(numeric::message(circle_of(d, 10).stop.fault), "Division by zero");
}

}  // namespace
