// Noise-figure circles against the double-precision two-port engine: its
// noise circles, and the noise factor at points on them.
#include "kestrel/noise_circles.h"

#include <gtest/gtest.h>

#include "circle_devices.h"
#include "twoport/noise.h"
#include "twoport/noise_circles.h"

namespace {

using namespace circle_test;

struct Noise {
    double fmin_db, gopt_mag, gopt_ang, f50_db;
    double fmin() const { return twoport::power_ratio(fmin_db); }
    double f50() const { return twoport::power_ratio(f50_db); }
    cd gopt() const { return polar(gopt_mag, gopt_ang); }
    // The noise parameters as the engine takes them: the Rn at which a Z0
    // source gives F50 (the noise factor grows in proportion to Rn).
    twoport::NoiseParams engine() const {
        const double per_ohm = twoport::noise_factor({fmin(), gopt(), 1.0}, 0.0) - fmin();
        return {fmin(), gopt(), (f50() - fmin()) / per_ohm};
    }
    kestrel::NoiseParameters parameters() const {
        return {float(fmin()), float(gopt_mag), float(gopt_ang), float(f50())};
    }
};

const Noise DEVICES[] = {{1.6, 0.62, 100, 2.9}, {0.5, 0.3, -150, 0.9}, {3, 0.8, 45, 6}};

TEST(NoiseCircles, AreTheEnginesCircles) {
    for (const Noise& n : DEVICES) {
        for (double fi_db : {n.fmin_db + 0.25, n.fmin_db + 1, n.fmin_db + 3}) {
            const twoport::Circle e = twoport::noise_circle(n.engine(), twoport::power_ratio(fi_db));
            kestrel::NoiseCircle c = kestrel::noise_circle(n.parameters(), float(fi_db));
            EXPECT_FALSE(c.below_minimum);
            // The centre is GAMMAOPT / (1 + N).
            EXPECT_TRUE(close(c.N, n.gopt_mag / std::abs(e.centre) - 1, 1e-4));
            EXPECT_TRUE(close(c.CENTER_MAG, std::abs(e.centre), 1e-4));
            EXPECT_NEAR(std::remainder(deg(e.centre) - n.gopt_ang, 360.0), 0, 1e-9);
            EXPECT_TRUE(close(c.RADIUS, e.radius, 1e-4));
            // Every source on the circle gives the circle's noise figure.
            for (double theta = 0; theta < 360; theta += 40) {
                cd gs = polar(c.CENTER_MAG, n.gopt_ang) + polar(c.RADIUS, theta);
                EXPECT_NEAR(db(twoport::noise_factor(n.engine(), gs)), fi_db, 1e-4) << theta;
            }
        }
    }
}

TEST(NoiseCircles, TheMinimumGivesThePointOfTheOptimum) {
    const Noise& n = DEVICES[0];
    kestrel::NoiseCircle c = kestrel::noise_circle(n.parameters(), float(n.fmin_db));
    EXPECT_FALSE(c.below_minimum);
    EXPECT_EQ(c.N, 0);
    EXPECT_FLOAT_EQ(c.CENTER_MAG, float(n.gopt_mag));
    EXPECT_EQ(c.RADIUS, 0);
}

TEST(NoiseCircles, BelowTheMinimumThereIsNoCircle) {
    const Noise& n = DEVICES[0];
    EXPECT_TRUE(kestrel::noise_circle(n.parameters(), float(n.fmin_db - 0.5)).below_minimum);
    EXPECT_TRUE(kestrel::noise_circle(n.parameters(), -3).below_minimum);
}

TEST(NoiseCircles, ResultsWithoutAFiniteValueAreFaults) {
    // No optimum magnitude, or F50 equal to the minimum: divisions by zero.
    Noise zero_gopt{1.6, 0, 100, 2.9}, flat{1.6, 0.62, 100, 1.6};
    for (const Noise& n : {zero_gopt, flat}) {
        const kestrel::NoiseCircle c = kestrel::noise_circle(n.parameters(), 2.5f);
        EXPECT_EQ(numeric::message(c.stop.fault), "Division by zero");
        EXPECT_EQ(c.stop.at, kestrel::NoiseCircle::Value::CENTER);
    }
}

}  // namespace
