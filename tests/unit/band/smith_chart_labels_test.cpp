// The geometry that keeps a chart's labels apart: signed distances between
// boxes, discs, circle lines and leaders, and the place chosen among
// candidates.
#include "band/smith_chart_labels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kestrel::band::box_at;
using kestrel::band::Candidate;
using kestrel::band::LabelField;
using kestrel::band::PixelDisc;
using kestrel::band::PixelRing;
using kestrel::band::PixelSegment;

TEST(ChartLabels, SignedDistances) {
    const draw::TextBox b{0, 0, 10, 4};
    struct Case {
        draw::TextBox other;
        double gap;
    } boxes[] = {
        {{13, 0, 20, 4}, 3}, {{13, 8, 20, 9}, 5}, {{8, 1, 20, 3}, -2}, {{-5, -5, 15, 9}, -9},
    };
    for (const Case& c : boxes) EXPECT_DOUBLE_EQ(kestrel::band::box_gap(b, c.other), c.gap);
    EXPECT_DOUBLE_EQ(kestrel::band::disc_gap(b, {15, 2, 3}), 2);
    EXPECT_DOUBLE_EQ(kestrel::band::disc_gap(b, {5, 2, 1}), -3);  // 2 deep, and the radius
    // A circle round the box, through it, and inside it.
    EXPECT_NEAR(kestrel::band::ring_gap(b, {5, 2, 10, 0.5}), 10 - std::hypot(5, 2) - 0.5, 1e-12);
    EXPECT_LT(kestrel::band::ring_gap(b, {5, 20, 17, 0.5}), 0);
    EXPECT_DOUBLE_EQ(kestrel::band::ring_gap(b, {5, 2, 1, 0.5}), -1 - 0.5);  // under the box
    EXPECT_DOUBLE_EQ(kestrel::band::segment_gap(b, {12, -5, 12, 9}), 2);
    EXPECT_DOUBLE_EQ(kestrel::band::segment_gap(b, {-5, 2, 15, 2}), -1);
    EXPECT_DOUBLE_EQ(kestrel::band::segment_gap(b, {13, 7, 20, 7}), std::hypot(3, 3));
}

TEST(ChartLabels, TheClearestPlaceInsideTheChart) {
    LabelField f{{0, 0, 100}, {box_at(0, 0, 20, 8)}, {}, {}, {}};
    const std::vector<Candidate> candidates = {
        {box_at(5, 0, 20, 8), 0, std::nullopt},    // on the box already there
        {box_at(99, 0, 20, 8), 0, std::nullopt},   // outside the chart
        {box_at(0, 20, 20, 8), 0, std::nullopt},   // 12 clear
        {box_at(0, -40, 20, 8), 0, std::nullopt},  // 32 clear
    };
    // Beyond `enough` the first wins; below it the clearest.
    EXPECT_DOUBLE_EQ(kestrel::band::best_place(f, candidates, -1, 8)->box.top, 16);
    EXPECT_DOUBLE_EQ(kestrel::band::best_place(f, candidates, -1, 50)->box.top, -44);
    // A penalty gives way to a place on the circle.
    const std::vector<Candidate> penalised = {{box_at(0, -40, 20, 8), 30, PixelSegment{0, -30, 0, -36}}, candidates[2]};
    EXPECT_DOUBLE_EQ(kestrel::band::best_place(f, penalised, -1, 50)->box.top, 16);
    EXPECT_FALSE(kestrel::band::best_place(f, {candidates[1]}, -1, 8));
}

TEST(ChartLabels, TagsKeepTheirGapFromTheMarker) {
    const PixelDisc marker{50, 50, 5};
    const auto around = kestrel::band::boxes_around(marker, 24, 8, 2);
    ASSERT_EQ(around.size(), 24u);
    EXPECT_GT(around[0].box.left, marker.x);  // the first to the right
    for (const Candidate& c : around) EXPECT_NEAR(kestrel::band::disc_gap(c.box, marker), 2, 0.05);
    std::vector<Candidate> off;
    kestrel::band::boxes_off(off, PixelRing{0, 0, 40, 1}, 40, 0, 20, 8, 4);
    ASSERT_FALSE(off.empty());
    for (const Candidate& c : off) {
        ASSERT_TRUE(c.leader);
        EXPECT_GE(c.penalty, 4);
        EXPECT_GT(std::fabs(kestrel::band::ring_gap(c.box, {0, 0, 40, 0})), 0);
    }
}

}  // namespace
