// The band plot's reduction to pixel columns: a sparse band kept whole, a
// dense one reduced to each column's lowest and highest value in their
// order (every peak kept), gaps a pixel would not show bridged, unstable
// spans merged across stable stretches narrower than a pixel.
#include "draw/plot_columns.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using draw::SpanBuilder;
using draw::TraceBuilder;

TEST(PlotColumns, SparsePointsKeptWithTheirGaps) {
    TraceBuilder t;
    const std::optional<double> values[] = {1, 2, std::nullopt, 4, 5};
    for (int i = 0; i < 5; ++i) t.add(i, 10.0 * i, values[i]);  // ten pixels apart
    const auto runs = t.finish();
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(runs[0].size(), 2u);
    ASSERT_EQ(runs[1].size(), 2u);
    EXPECT_EQ(runs[0][1].value, 2);
    EXPECT_EQ(runs[1][0].f, 3);
}

TEST(PlotColumns, DenseColumnsKeepTheirExtremesInOrder) {
    TraceBuilder t;
    // 1000 points over 10 pixels: a peak of 50 at point 333, a dip of -7 at 777.
    for (int i = 0; i < 1000; ++i) {
        const double v = i == 333 ? 50 : i == 777 ? -7 : std::sin(i * 0.1);
        t.add(i, i / 100.0, v);
    }
    const auto runs = t.finish();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].size(), 20u);  // two per column
    bool peak = false, dip = false;
    for (std::size_t k = 0; k < runs[0].size(); ++k) {
        peak = peak || (runs[0][k].value == 50 && runs[0][k].f == 333);
        dip = dip || (runs[0][k].value == -7 && runs[0][k].f == 777);
        if (k > 0) {
            EXPECT_LT(runs[0][k - 1].f, runs[0][k].f);
        }
    }
    EXPECT_TRUE(peak && dip);
}

TEST(PlotColumns, GapsBelowAPixelBridged) {
    TraceBuilder t;
    for (int i = 0; i < 100; ++i) t.add(i, i * 0.1, i % 2 ? std::optional<double>(i) : std::nullopt);
    t.add(100, 20, std::nullopt);
    t.add(101, 30, 1.0);  // after a gap of 20 pixels: a line of its own
    const auto runs = t.finish();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].size(), 1u);
}

TEST(PlotColumns, UnstableSpansMergeBelowAPixel) {
    SpanBuilder s;
    // Alternating stability 0.1 pixel apart from 0 to 10, then unstable
    // again at 20 pixels, after a stable stretch.
    for (int i = 0; i < 100; ++i) s.add(i, i, i * 0.1, i % 2 == 0);
    s.add(150, 150, 15, true);
    s.add(200, 200, 20, false);
    const auto spans = s.finish();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].from_hz, 1);
    EXPECT_EQ(spans[0].to_hz, 99);
    EXPECT_EQ(spans[1].from_hz, 200);
    EXPECT_EQ(spans[1].to_hz, 200);
}

}  // namespace
