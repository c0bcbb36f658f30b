// Noise-figure circles against the noise-figure equation in double precision.
#include "kestrel/noise_circles.h"

#include <gtest/gtest.h>

#include "circle_devices.h"

namespace {

using namespace circle_test;

struct Noise {
    double fmin_db, gopt_mag, gopt_ang, f50_db;
    double fmin() const { return std::pow(10, fmin_db / 10); }
    double f50() const { return std::pow(10, f50_db / 10); }
    cd gopt() const { return polar(gopt_mag, gopt_ang); }
    // 4 Rn / Z0 from the noise figure with a Z0 source.
    double rn4() const { return (f50() - fmin()) * std::norm(1.0 + gopt()) / std::norm(gopt()); }
    // Noise figure, linear, for the source GS.
    double F(cd gs) const {
        return fmin() + rn4() * std::norm(gs - gopt()) / ((1 - std::norm(gs)) * std::norm(1.0 + gopt()));
    }
    kestrel::NoiseParameters parameters() const {
        return {float(fmin()), float(gopt_mag), float(gopt_ang), float(f50())};
    }
};

const Noise DEVICES[] = {{1.6, 0.62, 100, 2.9}, {0.5, 0.3, -150, 0.9}, {3, 0.8, 45, 6}};

TEST(NoiseCircles, AreTheTextbookCircles) {
    for (const Noise& n : DEVICES) {
        for (double fi_db : {n.fmin_db + 0.25, n.fmin_db + 1, n.fmin_db + 3}) {
            double fi = std::pow(10, fi_db / 10);
            double N = (fi - n.fmin()) / n.rn4() * std::norm(1.0 + n.gopt());
            double centre = n.gopt_mag / (1 + N);
            double radius = std::sqrt(N * N + N * (1 - n.gopt_mag * n.gopt_mag)) / (1 + N);
            kestrel::NoiseCircle c = kestrel::noise_circle(n.parameters(), float(fi_db));
            EXPECT_FALSE(c.below_minimum);
            EXPECT_TRUE(close(c.N, N, 1e-4));
            EXPECT_TRUE(close(c.CENTER_MAG, centre, 1e-4));
            EXPECT_TRUE(close(c.RADIUS, radius, 1e-4));
            // Every source on the circle gives the circle's noise figure.
            for (double theta = 0; theta < 360; theta += 40) {
                cd gs = polar(c.CENTER_MAG, n.gopt_ang) + polar(c.RADIUS, theta);
                EXPECT_NEAR(db(n.F(gs)), fi_db, 1e-4) << theta;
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
