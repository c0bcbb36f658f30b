// The design side's band from a file: the file's points in the range with
// F among them, and F's index carried from where it was placed.
#include "band/design_source.h"

#include <gtest/gtest.h>

namespace {

using namespace kestrel::band;

TEST(DesignSource, FIsAtItsIndex) {
    const auto read = parse_band_source(
        "# MHz S MA R 50\n100 .5 -60 5 120 .05 40 .6 -30\n200 .4 -100 4 95 .07 30 .5 -45\n"
        "300 .3 -120 3 80 .08 25 .4 -60\n",
        "t.s2p");
    ASSERT_TRUE(read.source) << read.error.message;
    struct Case {
        PointRange range;
        double at_hz;
        std::size_t size, f_index;
        bool interpolated;
    } cases[] = {
        {{0, 3}, 100e6, 3, 0, false},  // on the first point
        {{0, 3}, 200e6, 3, 1, false},  // on a point inside
        {{0, 3}, 300e6, 3, 2, false},  // on the last point
        {{0, 3}, 150e6, 4, 1, true},   // between two points: placed between them
        {{0, 3}, 299e6, 4, 2, true},
        {{1, 2}, 250e6, 2, 1, true},   // above the range's last point
        {{1, 2}, 150e6, 2, 0, true},   // below the range's first point
    };
    for (const Case& c : cases) {
        const design::BandInput band = design_band(*read.source, "t.s2p", c.range, c.at_hz);
        ASSERT_EQ(band.freq_hz.size(), c.size) << c.at_hz;
        EXPECT_EQ(band.f_index, c.f_index) << c.at_hz;
        EXPECT_EQ(band.freq_hz[band.f_index], c.at_hz) << c.at_hz;
        EXPECT_EQ(band.at_interpolated, c.interpolated) << c.at_hz;
        for (std::size_t i = 1; i < band.freq_hz.size(); ++i) EXPECT_LT(band.freq_hz[i - 1], band.freq_hz[i]) << c.at_hz;
    }
}

}  // namespace
