#include "design/summary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::vector<double> BAND_HZ = {100, 200, 300, 400, 500};

TEST(Summary, SpanAroundWithInterpolatedEdges) {
    // 1 dB below the 20 dB at 300: crossing 19 between 200 (18) and 300, and between 400 (19.5) and 500 (17).
    const std::vector<double> gain = {16, 18, 20, 19.5, 17};
    const auto s = design::span_around(BAND_HZ, gain, 2, 19);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->from_hz, 250);
    EXPECT_DOUBLE_EQ(s->to_hz, 420);
    EXPECT_FALSE(s->from_band_edge || s->to_band_edge);
    const auto wide = design::span_around(BAND_HZ, gain, 2, 10);
    EXPECT_TRUE(wide->from_band_edge && wide->to_band_edge);
    EXPECT_FALSE(design::span_around(BAND_HZ, gain, 0, 17));
}

TEST(Summary, SpansWhere) {
    const std::vector<double> rl = {12, 8, 11, 13, 9};
    const auto spans = design::spans_where(BAND_HZ, rl, 10);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_TRUE(spans[0].from_band_edge);
    EXPECT_DOUBLE_EQ(spans[0].to_hz, 150);
    EXPECT_DOUBLE_EQ(spans[1].from_hz, 266.66666666666669);
    EXPECT_DOUBLE_EQ(spans[1].to_hz, 475);
    EXPECT_TRUE(design::spans_where(BAND_HZ, rl, 20).empty());
}

}  // namespace

namespace {

// A gain that rises off F leaves the band as surely as one that falls: the
// gain bandwidth is where |S21| stays within 1 (3) dB of its value at F.
TEST(Summary, GainBandwidthIsWithinTheGainAtF) {
    const std::vector<double> gain_db = {24, 21, 20, 19.5, 17};  // F at 300
    std::vector<design::PointResponse> rows;
    for (std::size_t i = 0; i < BAND_HZ.size(); ++i) {
        design::PointResponse r;
        r.freq_hz = BAND_HZ[i];
        r.s.m21 = std::pow(10.0, gain_db[i] / 20);
        r.stable = true;
        rows.push_back(r);
    }
    const design::Summary sum = design::summarise(rows, 2);
    ASSERT_TRUE(sum.gain_1db && sum.gain_3db);
    EXPECT_NEAR(sum.gain_1db->from_hz, 200, 1e-9);  // 21 dB: 1 dB above
    EXPECT_NEAR(sum.gain_1db->to_hz, 420, 1e-9);    // 19 dB between 19.5 and 17
    EXPECT_NEAR(sum.gain_3db->from_hz, 133.333333333333, 1e-9);  // 23 dB between 24 and 21
    EXPECT_TRUE(sum.gain_3db->to_band_edge);
}

}  // namespace
