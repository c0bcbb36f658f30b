// The Touchstone reader on real files, as instruments and device makers
// publish them (the collection in tests/fixtures/touchstone, described in its
// SOURCES.md). Each file is read at one frequency inside its range; the
// expected values are worked out by hand from the file's own numbers, as
// each case's comment says.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "touchstone/lookup.h"
#include "touchstone/touchstone.h"

namespace touchstone {
namespace {

std::filesystem::path collection() {
    return std::filesystem::path(HALCYON_SOURCE_DIR) / "tests" / "fixtures" / "touchstone";
}

std::string bytes_of(const std::string& name) {
    std::ifstream in(collection() / name, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << (collection() / name);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// S11, S21, S12, S22 (the Touchstone order): magnitude and angle.
struct ExpectedFile {
    double mag[4], ang[4];
};

struct FileCase {
    const char* file;
    const char* unit;
    int points;
    float first, last;  // frequency range
    float freq;         // the frequency read
    Lookup lookup;
    ExpectedFile s;
};

// Magnitudes to 6 significant digits, angles to 1E-4 degree: the data are
// singles, and the interpolation fraction of a frequency such as 0.55 is
// not exactly 0.5 in single precision.
constexpr double MAG_TOLERANCE = 2e-6, ANG_TOLERANCE = 2e-4;

const FileCase FILES[] = {
    // MHz, MA, LF, a noise block from line 53. 410 MHz lies halfway between
    // the points of lines 17 (400) and 18 (420): each value is the mean of
    // the two lines' values, e.g. (0.54054 + 0.5352) / 2 = 0.53787.
    {"BFU520_05V0_010mA_NF_SP.s2p", "MHz", 37, 400, 2000, 410, Lookup::interpolated,
     {{0.53787, 15.307, 0.0388745, 0.635295}, {-101.075, 119.745, 52.375, -42.905}}},
    // GHZ, MA, CR LF, 401 points and a noise block: the point of line 31 at
    // 0.995 GHz, taken as written.
    {"SAV_541_S2_3V_60mA.s2p", "GHZ", 401, 0.1f, 18, 0.995f, Lookup::exact,
     {{0.72267, 13.89241, 0.04507, 0.26855}, {-123.597, 103.086, 39.793, -96.5}}},
    // Hz, RI: the point of line 24 at 32 GHz. Magnitude sqrt(re^2 + im^2)
    // and angle atan2(im, re) in degrees of line 24's pairs, e.g. S11 =
    // -0.19778191241437204 - j0.6670686550806422 gives 0.69577171 at
    // -106.51478 degrees.
    {"fet.s2p", "Hz", 101, 3e10f, 4e10f, 3.2e10f, Lookup::exact,
     {{0.6957717121796366, 1.0975297413905432, 0.20692124499760683, 0.4916213991928573},
      {-106.51477882852984, 83.90521515332308, 16.292248153323076, -76.98052170020556}}},
    // GHz, MA, LF, no line end at the end: halfway between lines 28 (0.5)
    // and 29 (0.6), e.g. S11 angle (-170.3 + -174.8) / 2 = -172.55.
    {"BFP450_3V040M.s2p", "GHz", 58, 0.03f, 12, 0.55f, Lookup::interpolated,
     {{0.69735, 14.188, 0.0299, 0.46625}, {-172.55, 89.4, 45.85, -146.05}}},
    // GHZ, CR LF, 173 points, the file ending in a comment without a line
    // end: halfway between lines 28 (7.0) and 29 (7.25).
    {"VMMK1218_2V20mA.s2p", "GHZ", 173, 2, 45, 7.125f, Lookup::interpolated,
     {{0.7748, 4.78885, 0.08435, 0.32835}, {-174.97635, 64.41775, -8.4745, -126.6537}}},
    // Option line in lower case (the unit shows as the file spells it), a
    // line of one blank after it, a noise block after a blank line: halfway
    // between lines 8 (1.0) and 9 (2.0).
    {"f361632c.s2p", "ghz", 19, 0.5f, 18, 1.5f, Lookup::interpolated,
     {{0.969, 4.943, 0.0335, 0.4665}, {-32.899, 146.658, 63.745, -26.343}}},
    // An inline comment after every point, no line end at the end, a noise
    // block at 900 MHz after 3000: the last point, line 27, as written.
    {"Spar_BFR540_commonemitter8V30mA.s2p", "MHz", 21, 40, 3000, 3000, Lookup::exact,
     {{0.351, 1.597, 0.390, 0.107}, {126.9, 41.3, 55.7, -105.5}}},
    // CR LF, no noise block, no line end at the end: halfway between lines
    // 28 (1800) and 29 (1900).
    {"Spar_BFG310WXR_3V5mA.s2p", "MHz", 32, 40, 3000, 1850, Lookup::interpolated,
     {{0.38782, 4.853235, 0.088496, 0.50102}, {-132.3, 88.8565, 41.165, -51.285}}},
    // Mixed line ends, plus signs and tabs: halfway between lines 36 (0.2)
    // and 37 (0.21). S11 turns from +178.6312 to -175.4506, 5.9182 degrees
    // the short way, so the midpoint is 178.6312 + 2.9591 = 181.5903 (not
    // 1.5903, the mean of the two numbers).
    {"TQP7M9101.s2p", "GHZ", 600, 0.01f, 6, 0.205f, Lookup::interpolated,
     {{0.26515, 3.7485, 0.01265, 0.74095}, {181.5903, 148.0628, -29.53785, -178.97715}}},
    // Hz as integers, tabs after the option line: the point of line 28 at
    // 4 GHz, as written.
    {"CE3520K3.s2p", "Hz", 241, 2e9f, 2.6e10f, 4e9f, Lookup::exact,
     {{0.89833826, 5.224772, 0.042951655, 0.59372133}, {-59.322536, 116.99339, 49.752693, -41.404472}}},
    // Hz, dB: halfway between lines 17 (10 MHz) and 18 (15 MHz). Each dB
    // value becomes 10^(dB/20) first, then the mean is taken: S11
    // (10^(-27.75165/20) + 10^(-30.46389/20)) / 2 = 0.0354718; its angle
    // turns from 179.2676 to -156.833, 23.8994 degrees the short way, so the
    // midpoint is 191.2173.
    {"Amp.s2p", "Hz", 879, 1e7f, 1.8e10f, 1.25e7f, Lookup::interpolated,
     {{0.035471812339637296, 16.512946896095922, 0.027543813009206303, 0.09427828247793729},
      {191.2173, 179.3021, 1.485909, -0.4783325}}},
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.file << " at " << c.freq; }

class TouchstoneFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(TouchstoneFiles, ReadAtOneFrequency) {
    const FileCase& c = GetParam();
    Reading read = touchstone::read(bytes_of(c.file));
    ASSERT_TRUE(read.ok) << message(read.error);
    EXPECT_EQ(read.data.FUNIT, c.unit);
    EXPECT_FALSE(read.data.renormalised);
    ASSERT_EQ(static_cast<int>(read.data.points.size()), c.points);
    EXPECT_EQ(static_cast<float>(read.data.points.front().freq), c.first);
    EXPECT_EQ(static_cast<float>(read.data.points.back().freq), c.last);

    SinglePoint at;
    ASSERT_EQ(lookup(read.data, c.freq, at), c.lookup);
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(at.mag[e], c.s.mag[e], c.s.mag[e] * MAG_TOLERANCE);
        EXPECT_NEAR(at.ang[e], c.s.ang[e], ANG_TOLERANCE);
        if (c.lookup == Lookup::exact && std::string(c.file) != "fet.s2p") {
            // Magnitude-angle data are taken exactly as written.
            EXPECT_EQ(at.mag[e], static_cast<float>(c.s.mag[e]));
            EXPECT_EQ(at.ang[e], static_cast<float>(c.s.ang[e]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Collection, TouchstoneFiles, ::testing::ValuesIn(FILES),
                         [](const auto& param) {
                             std::string name = param.param.file;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The noise blocks of the collection: their rows, and the first row as
// written (Rn normalised to 50 ohms in these version 1 files).
struct NoiseCase {
    const char* file;
    std::size_t rows;
    float freq;
    double nf_min, mag, ang, rn;
};

const NoiseCase NOISE[] = {
    {"BFP450_3V040M.s2p", 4, 0.45f, 1.41, 0.49, -173, 0.06},
    {"SAV_541_S2_3V_60mA.s2p", 12, 0.5f, 0.076, 0.3115, 26.6, 0.054},
    {"Spar_BFR540_commonemitter8V30mA.s2p", 2, 900, 1.70, .221, 139.0, .14},
    {"VMMK1218_2V20mA.s2p", 16, 2, 0.17, 0.727, 30.9, 0.1},
    {"f361632c.s2p", 17, 2, 0.52, 0.826, 28.076, 0.393},
    {"BFU520_05V0_010mA_NF_SP.s2p", 37, 400, 0.9487, 0.01215, 134.27, 0.1159},
};

TEST(TouchstoneFiles, NoiseBlocksAreRead) {
    for (const NoiseCase& c : NOISE) {
        SCOPED_TRACE(c.file);
        Reading read = touchstone::read(bytes_of(c.file));
        ASSERT_TRUE(read.ok) << message(read.error);
        ASSERT_EQ(read.data.noise.size(), c.rows);
        const Noise& first = read.data.noise.front();
        EXPECT_EQ(static_cast<float>(first.freq), c.freq);
        EXPECT_EQ(first.NFMIN_DB, c.nf_min);
        EXPECT_EQ(first.GOPT_MAG, c.mag);
        EXPECT_EQ(first.GOPT_ANG, c.ang);
        EXPECT_DOUBLE_EQ(first.RN, c.rn * 50);
    }
    // Files without noise blocks have no rows.
    for (const char* file : {"Amp.s2p", "CE3520K3.s2p", "Spar_BFG310WXR_3V5mA.s2p", "TQP7M9101.s2p", "fet.s2p"})
        EXPECT_TRUE(touchstone::read(bytes_of(file)).data.noise.empty()) << file;
}

}  // namespace
}  // namespace touchstone
