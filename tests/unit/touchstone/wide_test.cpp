// The reader in double precision, as the band side uses it: the same files
// as the single-precision reading, the file's own digits kept, and the
// conversions to 50 ohms done without rounding to single.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "touchstone/touchstone.h"

namespace touchstone {
namespace {

using C = std::complex<double>;

TouchstoneWideRead wide_ok(const std::string& text) {
    TouchstoneWideRead read = read_touchstone_wide(text);
    EXPECT_TRUE(read.ok) << touchstone_message(read.error) << "\n" << text;
    return read;
}

void expect_s(const TouchstoneWidePoint& p, C s11, C s21, C s12, C s22, double tolerance = 1e-15) {
    const C want[4] = {s11, s21, s12, s22};
    for (int e = 0; e < 4; ++e) EXPECT_LE(std::abs(p.s[e] - want[e]), tolerance) << "element " << e << ": " << p.s[e];
}

std::string bytes_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(TouchstoneWide, EveryFileReadsAsForTheScreens) {
    // Both readings of each collected file: the same points, rows and
    // notes; the values the same to single precision.
    const auto root = std::filesystem::path(HALCYON_SOURCE_DIR) / "tests" / "fixtures";
    int files = 0;
    for (const char* folder : {"touchstone", "band"}) {
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            if (entry.path().extension() == ".md") continue;
            const std::string text = bytes_of(entry.path());
            const TouchstoneRead single = read_touchstone(text);
            const TouchstoneWideRead wide = read_touchstone_wide(text);
            const std::string name = entry.path().filename().string();
            ASSERT_EQ(single.ok, wide.ok) << name;
            ++files;
            if (!single.ok) {
                EXPECT_EQ(touchstone_message(single.error), touchstone_message(wide.error)) << name;
                continue;
            }
            EXPECT_EQ(single.data.FUNIT, wide.data.FUNIT) << name;
            EXPECT_EQ(single.data.renormalised, wide.data.renormalised) << name;
            EXPECT_EQ(single.data.noise.size(), wide.data.noise.size()) << name;
            EXPECT_TRUE(wide.data.points.empty()) << name;
            ASSERT_EQ(single.data.points.size(), wide.points.size()) << name;
            for (std::size_t k = 0; k < wide.points.size(); ++k) {
                const TouchstonePoint& p = single.data.points[k];
                EXPECT_FLOAT_EQ(p.freq, static_cast<float>(wide.points[k].freq)) << name;
                for (int e = 0; e < 4; ++e) {
                    const C s = wide.points[k].s[e];
                    EXPECT_NEAR(std::abs(s - s_parameter(p, 1 + e % 2, 1 + e / 2)), 0, 1e-5 * std::max(1.0, std::abs(s)))
                        << name << " point " << k << " element " << e;
                }
            }
        }
    }
    EXPECT_GE(files, 15);
}

TEST(TouchstoneWide, KeepsTheFilesDigits) {
    // Digits beyond single precision: the frequency and the values as
    // written; noise rows too.
    const auto read = wide_ok("# GHz S RI R 50\n1.000000001 .123456789012 -.5 0 0 0 0 .25 .987654321098\n"
                              "1.000000001 1.23456789 .5 -90 7.654321\n");
    ASSERT_EQ(read.points.size(), 1u);
    EXPECT_EQ(read.points[0].freq, 1.000000001);
    expect_s(read.points[0], {.123456789012, -.5}, 0, 0, {.25, .987654321098}, 0);
    ASSERT_EQ(read.data.noise.size(), 1u);
    EXPECT_EQ(read.data.noise[0].freq, 1.000000001);
    EXPECT_EQ(read.data.noise[0].NFMIN_DB, 1.23456789);
    EXPECT_DOUBLE_EQ(read.data.noise[0].RN, 7.654321 * 50);
}

TEST(TouchstoneWide, ImmittancesAndReferencesTo50Ohms) {
    // A 50-ohm shunt resistor: S11 = S22 = -1/3, S21 = S12 = 2/3 at 50
    // ohms, in every kind and version. Two 50 and 25 ohm loads, matched to
    // references of 50 and 25: S11 = 0 and S22 = (25 - 50) / (25 + 50).
    const C r = -1.0 / 3, t = 2.0 / 3;
    const std::string v2 = "[Version] 2.0\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                           "[Number of Frequencies] 1\n";
    struct Case {
        std::string text;
        C s11, s21, s12, s22;
    } cases[] = {
        {"# GHz Z RI R 50\n1 1 0 1 0 1 0 1 0\n", r, t, t, r},
        {"# GHz Z RI R 100\n1 .5 0 .5 0 .5 0 .5 0\n", r, t, t, r},
        {"[Version] 2.0\n# GHz Z RI R 75\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
         "[Number of Frequencies] 1\n[Network Data]\n1 50 0 50 0 50 0 50 0\n", r, t, t, r},
        {"# GHz S RI R 50 25\n1 0 0 0 0 0 0 0 0\n", 0, 0, 0, -1.0 / 3},
        {v2 + "# GHz S MA R 50\n[Reference] 50\n 25\n[Network Data]\n1 0 0 0 0 0 0 0 0\n", 0, 0, 0, -1.0 / 3},
    };
    for (const Case& c : cases) {
        const auto read = wide_ok(c.text);
        ASSERT_EQ(read.points.size(), 1u) << c.text;
        expect_s(read.points[0], c.s11, c.s21, c.s12, c.s22);
    }
}

TEST(TouchstoneWide, NoiseReferredTo50OhmsExactly) {
    // Gamma_opt = 0 against 75 ohms is a 75-ohm source: at 50 ohms it
    // reflects (75 - 50) / (75 + 50) = 0.2 at 0 degrees; and a 50-ohm
    // source at 75 ohms (-0.2) is 0 at 50. Rn normalised to 75.
    const auto read = wide_ok("# MHz S MA R 75\n100 0 0 0 0 0 0 0 0\n"
                              "100 1 0 0 .5\n200 1 .2 180 .5\n");
    ASSERT_EQ(read.data.noise.size(), 2u);
    EXPECT_NEAR(read.data.noise[0].GOPT_MAG, 0.2, 1e-15);
    EXPECT_NEAR(read.data.noise[0].GOPT_ANG, 0, 1e-12);
    EXPECT_NEAR(read.data.noise[1].GOPT_MAG, 0, 1e-15);
    EXPECT_DOUBLE_EQ(read.data.noise[0].RN, 37.5);
}

}  // namespace
}  // namespace touchstone
