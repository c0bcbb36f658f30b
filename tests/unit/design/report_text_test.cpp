// The design report's frequencies: in the file's unit with the digits the
// file wrote, never an exponent nor a binary tail, and in the unit that
// suits the band when the file's unit would need more than five digits
// before the point (a file in Hz for a band of GHz).
#include "design/report_text.h"

#include <gtest/gtest.h>

namespace {

design::BandInput band(const char* unit, double unit_hz, std::vector<double> freq_hz) {
    design::BandInput b;
    b.unit = unit;
    b.unit_hz = unit_hz;
    b.freq_hz = std::move(freq_hz);
    return b;
}

TEST(ReportFrequencies, InTheFileUnitOrTheOneThatSuitsTheBand) {
    struct Case {
        design::BandInput band;
        double hz;
        const char* text;
        const char* unit;
    } cases[] = {
        {band("MHz", 1e6, {400e6, 915e6, 2000e6}), 915e6, "915", "MHZ"},
        {band("MHz", 1e6, {400e6, 915e6, 2000e6}), 915.5e6, "915.5", "MHZ"},
        {band("GHz", 1e9, {0.03e9, 1.775e9, 12e9}), 0.03e9, "0.03", "GHZ"},
        {band("GHz", 1e9, {0.03e9, 1.775e9, 12e9}), 1.775 * 1e9, "1.775", "GHZ"},
        {band("MHz", 1e6, {100e6, 2.45 * 1e9, 6000e6}), 2.45 * 1e9, "2450", "MHZ"},   // no binary tail
        {band("Hz", 1, {2e9, 12e9, 26e9}), 12e9, "12", "GHZ"},                    // not 12000000000 HZ
        {band("Hz", 1, {2e9, 12e9, 26e9}), 10.6e9, "10.6", "GHZ"},
        {band("kHz", 1e3, {10e3, 50e3, 99e3}), 50e3, "50", "KHZ"},              // five digits stay
        {band("Hz", 1, {100e3, 2e6, 30e6}), 2e6, "2", "MHZ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(design::report::frequency(c.band, c.hz), c.text) << c.hz;
        EXPECT_EQ(design::report::unit(c.band), c.unit) << c.hz;
    }
}

TEST(ReportFrequencies, NeighboursCloserThanTheFileDigitsGetMore) {
    const auto b = band("Hz", 1, {1000, 1000 + 1e-10, 2000});
    EXPECT_NE(design::report::frequency(b, 1000), design::report::frequency(b, 1000 + 1e-10));
    EXPECT_EQ(design::report::frequency(b, 2000), "2000");
}

TEST(ReportFrequencies, ARangeEdgeToFourDigits) {
    const auto hz = band("Hz", 1, {2e9, 26e9});
    EXPECT_EQ(design::report::frequency(hz, 11.2749e9, 4), "11.27");
    const auto mhz = band("MHz", 1e6, {400e6, 2000e6});
    EXPECT_EQ(design::report::frequency(mhz, 1095.04e6, 4), "1095");
    EXPECT_EQ(design::report::frequency(mhz, 409.23e6, 4), "409.2");
}

}  // namespace
