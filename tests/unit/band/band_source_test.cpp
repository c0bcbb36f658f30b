// The band side's reading of Touchstone text: points in hertz at 50 ohms,
// noise rows, and the errors with their lines.
#include "band/band_source.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kestrel::band;

TEST(BandSource, PointsAndNoiseRows) {
    const auto read = parse_band_source(
        "! comment\n# MHz S MA R 50\n100 .5 -60 5 120 .05 40 .6 -30\n"
        "200 .4 -100\n 4 95 .07 30 .5 -45 ! a point over two lines\n"
        "100 1.0 .5 45 .2\r\n200 1.5 .4 -170 .3\r\n",
        "t.s2p");
    ASSERT_TRUE(read.source) << read.error.message;
    const BandSource& s = *read.source;
    EXPECT_EQ(s.unit, "MHz");
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_EQ(s.points[1].freq_hz, 2e8);
    EXPECT_NEAR(std::abs(s.points[1].s21), 4, 1e-15);
    EXPECT_NEAR(std::arg(s.points[1].s21) * 180 / M_PI, 95, 1e-12);
    ASSERT_EQ(s.noise.size(), 2u);
    EXPECT_EQ(s.noise[0].rn_ohm, 10);  // 0.2 normalised to 50 ohms
    // Halfway: NFmin and |Gopt| linearly, the angle the short way round
    // (45 to -170 degrees passes 180, not 0).
    const auto n = noise_at(s.noise, 1.5e8);
    ASSERT_TRUE(n);
    EXPECT_NEAR(n->nfmin_db, 1.25, 1e-12);
    EXPECT_NEAR(n->gopt_mag, .45, 1e-12);
    EXPECT_NEAR(n->gopt_deg, 117.5, 1e-9);
    EXPECT_NEAR(n->rn_ohm, 12.5, 1e-12);
    EXPECT_FALSE(noise_at(s.noise, 99e6));
    EXPECT_FALSE(noise_at(s.noise, 201e6));
}

TEST(BandSource, ErrorsWithTheirLines) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"# GHz S MA R 50\n1 .5 -60 5 120 .05 40 .6\n", 2, "Fewer than 9 numbers in the last data point"},
        {"# GHz S MA R 50\n1 .5 -60 5 120 .05 40 .6 -30 7\n", 2, "Data point not of 9 numbers"},
        {"[Version] 2.0\n# GHz\n[Number of Ports] 4\n", 3, "4-PORT DATA: KESTREL ANALYSES TWO-PORTS"},
        {"[Version] 2.0\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 2\n"
         "[Network Data]\n1 .5 -60 5 120 .05 40 .6 -30\n[End]\n", 4, "[Number of Frequencies] is 2, the file holds 1"},
        {"# GHz S MA R -5\n", 1, "Bad reference resistance"},
        {"# GHz S XX\n", 1, "Bad option line"},
        {"\n# GHz\n1 .5 -60 5 1e999 .05 40 .6 -30\n", 3, "Number too large"},
        {"1 .5 -60 5 120 .05 40 .6 nan\n", 1, "Not a number"},
        {"! only a comment\n", 1, "No data points"},
        {"1 .5 -60 5 120 .05 40 .6 -30\n1 1 .5 45\n", 2, "Fewer than 5 numbers in the last noise row"},
        {"1 .5 -60 5 120 .05 40 .6 -30\n1 1 .5 45 .2\n1 1 .5 45 .2\n", 3, "Noise frequencies not rising"},
    };
    for (const Case& c : cases) {
        const auto read = parse_band_source(c.text, "f");
        EXPECT_FALSE(read.source) << c.text;
        EXPECT_EQ(read.error.line, c.line) << c.text;
        EXPECT_EQ(read.error.message, c.message) << c.text;
        EXPECT_EQ(read.error.file, "f");
    }
}

TEST(BandSource, ReferenceOtherThan50IsRenormalised) {
    // Two ports that each end in 75 ohms: matched at 75, at 50 ohms they
    // reflect (75 - 50) / (75 + 50) = 0.2. A direct connection between the
    // ports stays one at every reference.
    const auto read = parse_band_source("# GHz S RI R 75\n1 0 0 0 0 0 0 0 0\n2 0 0 1 0 1 0 0 0\n", "f");
    ASSERT_TRUE(read.source) << read.error.message;
    const BandPoint& loads = read.source->points[0];
    EXPECT_NEAR(loads.s11.real(), 0.2, 1e-15);
    EXPECT_NEAR(loads.s22.real(), 0.2, 1e-15);
    EXPECT_EQ(std::abs(loads.s21), 0);
    const BandPoint& thru = read.source->points[1];
    EXPECT_NEAR(std::abs(thru.s11), 0, 1e-15);
    EXPECT_NEAR(thru.s21.real(), 1, 1e-15);
    EXPECT_EQ(read.source->reference, 75);
}

}  // namespace
