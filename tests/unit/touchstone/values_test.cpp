// A file's values as the band side takes them, in double precision: the
// same points as the screens' single-precision lookup, the file's own
// digits kept, and the conversions to 50 ohms done without rounding to
// single.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "touchstone/lookup.h"
#include "read_ok.h"
#include "touchstone/touchstone.h"
#include "touchstone/values.h"

namespace touchstone {
namespace {

using C = std::complex<double>;

void expect_s(const SMatrix& s, C s11, C s21, C s12, C s22, double tolerance = 1e-15) {
    const C want[4] = {s11, s21, s12, s22};
    for (int e = 0; e < 4; ++e) EXPECT_LE(std::abs(s.s[e] - want[e]), tolerance) << "element " << e << ": " << s.s[e];
}

// S(i,j) of a single-precision point as a complex value, widened to double.
C widened(const SinglePoint& p, int e) {
    return std::polar(static_cast<double>(p.mag[e]), p.ang[e] * std::acos(-1.0) / 180);
}

std::string bytes_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(TouchstoneValues, EveryFileReadsAsForTheScreens) {
    // Both sides' values of each collected file's points: the same to
    // single precision.
    const auto root = std::filesystem::path(HALCYON_SOURCE_DIR) / "tests" / "fixtures";
    int files = 0;
    for (const char* folder : {"touchstone", "band"}) {
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            if (entry.path().extension() == ".md") continue;
            const Reading read = touchstone::read(bytes_of(entry.path()));
            const std::string name = entry.path().filename().string();
            ++files;
            if (!read.ok) continue;
            const Data& data = read.data;
            for (std::size_t k = 0; k < data.points.size(); ++k) {
                const SMatrix wide = s_at_50(data.encoding, data.points[k]);
                const SinglePoint single = single_point(data.encoding, data.points[k]);
                for (int e = 0; e < 4; ++e) {
                    const C s = wide.s[e];
                    EXPECT_NEAR(std::abs(s - widened(single, e)), 0, 1e-5 * std::max(1.0, std::abs(s)))
                        << name << " point " << k << " element " << e;
                }
            }
        }
    }
    EXPECT_GE(files, 15);
}

TEST(TouchstoneValues, KeepsTheFilesDigits) {
    // Digits beyond single precision: the frequency and the values as
    // written; noise rows too.
    const Data data = read_ok("# GHz S RI R 50\n1.000000001 .123456789012 -.5 0 0 0 0 .25 .987654321098\n"
                              "1.000000001 1.23456789 .5 -90 7.654321\n");
    ASSERT_EQ(data.points.size(), 1u);
    EXPECT_EQ(data.points[0].freq, 1.000000001);
    expect_s(s_at_50(data.encoding, data.points[0]), {.123456789012, -.5}, 0, 0, {.25, .987654321098}, 0);
    ASSERT_EQ(data.noise.size(), 1u);
    EXPECT_EQ(data.noise[0].freq, 1.000000001);
    EXPECT_EQ(data.noise[0].NFMIN_DB, 1.23456789);
    EXPECT_DOUBLE_EQ(data.noise[0].RN, 7.654321 * 50);
}

TEST(TouchstoneValues, MagnitudesAndAnglesAsWritten) {
    // MA: both numbers of each pair as read; DB: the angle as read and the
    // magnitude 10^(dB / 20); RI and other references: none.
    Polar polar[4];
    const Data ma = read_ok("# GHz S MA R 50\n1 0.497553 154 2 -0.1 .01 179.99 .9 -180\n");
    ASSERT_TRUE(written_polar(ma.encoding, ma.points[0], polar));
    const double mag[4] = {0.497553, 2, .01, .9}, deg[4] = {154, -0.1, 179.99, -180};
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(polar[e].mag, mag[e]);
        EXPECT_EQ(polar[e].deg, deg[e]);
    }
    const Data db = read_ok("# GHz S DB R 50\n1 -6.0205999132796239 45 0 0 0 0 20 -90\n");
    ASSERT_TRUE(written_polar(db.encoding, db.points[0], polar));
    EXPECT_DOUBLE_EQ(polar[0].mag, .5);
    EXPECT_EQ(polar[0].deg, 45);
    EXPECT_EQ(polar[3].mag, 10);
    for (const char* text : {"# GHz S RI R 50\n1 .5 0 0 0 0 0 .5 0\n", "# GHz S MA R 75\n1 .5 0 0 0 0 0 .5 0\n",
                             "# GHz Z MA R 50\n1 .5 0 0 0 0 0 .5 0\n"})
        EXPECT_FALSE(written_polar(read_ok(text).encoding, read_ok(text).points[0], polar)) << text;
}

TEST(TouchstoneValues, ImmittancesAndReferencesTo50Ohms) {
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
        const Data data = read_ok(c.text);
        ASSERT_EQ(data.points.size(), 1u) << c.text;
        expect_s(s_at_50(data.encoding, data.points[0]), c.s11, c.s21, c.s12, c.s22);
    }
}

TEST(TouchstoneValues, NoiseReferredTo50OhmsExactly) {
    // Gamma_opt = 0 against 75 ohms is a 75-ohm source: at 50 ohms it
    // reflects (75 - 50) / (75 + 50) = 0.2 at 0 degrees; and a 50-ohm
    // source at 75 ohms (-0.2) is 0 at 50. Rn normalised to 75.
    const Data data = read_ok("# MHz S MA R 75\n100 0 0 0 0 0 0 0 0\n"
                              "100 1 0 0 .5\n200 1 .2 180 .5\n");
    const std::vector<Noise> rows = noise_rows(data, Precision::full);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[0].GOPT_MAG, 0.2, 1e-15);
    EXPECT_NEAR(rows[0].GOPT_ANG, 0, 1e-12);
    EXPECT_NEAR(rows[1].GOPT_MAG, 0, 1e-15);
    EXPECT_DOUBLE_EQ(rows[0].RN, 37.5);
}

}  // namespace
}  // namespace touchstone
