// The Touchstone reader and the frequency lookup on small made-up files.
#include <gtest/gtest.h>

#include <string>

#include "touchstone/lookup.h"
#include "read_ok.h"
#include "touchstone/touchstone.h"

namespace touchstone {
namespace {

// The two points of the made-up file that the program's documentation works
// through.
const std::string WORKED = "! followed by any comment\r\n"
                           "# GHZ S MA R 50\r\n"
                           "1.0 .80 -60 5.0 120 .05 40 .60 -30\r\n"
                           "2.0 .70 -100 3.5 95 .07 30 .50 -45\r\n";

struct At {
    Lookup lookup;
    SinglePoint values;
};

At lookup(const Data& data, float freq) {
    At at;
    at.lookup = touchstone::lookup(data, freq, at.values);
    return at;
}

SinglePoint point(const Data& data, std::size_t k) { return single_point(data.encoding, data.points[k]); }

TEST(TouchstoneLookup, WorkedExampleInterpolatesHalfway) {
    const SinglePoint at = lookup(read_ok(WORKED), 1.5f).values;
    ASSERT_EQ(lookup(read_ok(WORKED), 1.5f).lookup, Lookup::interpolated);
    EXPECT_EQ(at.freq, 1.5f);
    EXPECT_FLOAT_EQ(at.SM(1, 1), .75f);
    EXPECT_FLOAT_EQ(at.SA(1, 1), -80);
    EXPECT_FLOAT_EQ(at.SM(2, 1), 4.25f);
    EXPECT_FLOAT_EQ(at.SA(2, 1), 107.5f);
    EXPECT_FLOAT_EQ(at.SM(1, 2), .06f);
    EXPECT_FLOAT_EQ(at.SA(1, 2), 35);
    EXPECT_FLOAT_EQ(at.SM(2, 2), .55f);
    EXPECT_FLOAT_EQ(at.SA(2, 2), -37.5f);
}

TEST(TouchstoneLookup, DataFrequencyGivesThePointUnchanged) {
    const Data data = read_ok(WORKED);
    for (float freq : {1.0f, 2.0f}) {
        At at = lookup(data, freq);
        ASSERT_EQ(at.lookup, Lookup::exact);
        const SinglePoint p = point(data, freq == 1 ? 0 : 1);
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                EXPECT_EQ(at.values.SM(i, j), p.SM(i, j));
                EXPECT_EQ(at.values.SA(i, j), p.SA(i, j));
            }
    }
    EXPECT_EQ(point(data, 1).SM(2, 1), 3.5f);
    EXPECT_EQ(point(data, 1).SA(1, 2), 30.0f);
    // The numbers as written, in the pairs' order S11 S21 S12 S22.
    EXPECT_EQ(data.points[1].a[1], 3.5);
    EXPECT_EQ(data.points[1].b[2], 30);
}

TEST(TouchstoneLookup, OutsideTheRangeIsNotExtrapolated) {
    const Data data = read_ok(WORKED);
    for (float freq : {0.0f, 0.999f, 2.001f, -1.0f, 1e30f}) EXPECT_EQ(lookup(data, freq).lookup, Lookup::out_of_range) << freq;
}

TEST(TouchstoneLookup, AnglesTurnTheShortWayRound) {
    struct Case {
        float from, to, half;
    } cases[] = {
        {170, -170, 180},     // not 0
        {-170, 170, -180},    // not 0
        {10, -10, 0},         // an ordinary turn
        {-179, 179, -180},
        {350, 10, 360},       // angles beyond 180 as written
        {0, 180, 90},         // half a turn goes up
    };
    for (const Case& c : cases) {
        std::string text = "1 1 " + std::to_string(c.from) + " 1 0 1 0 1 0\n2 1 " + std::to_string(c.to) + " 1 0 1 0 1 0\n";
        At at = lookup(read_ok(text), 1.5f);
        EXPECT_FLOAT_EQ(at.values.SA(1, 1), c.half) << c.from << " to " << c.to;
    }
}

TEST(TouchstoneReader, OptionLineForms) {
    struct Case {
        const char* text;
        const char* unit;
        float R;
        float S11_mag, S11_ang;
    } cases[] = {
        // No option line: GHZ, S, MA, 50 ohms.
        {"1 .5 10 1 0 1 0 1 0\n", "GHZ", 50, .5f, 10},
        // A bare "#": the same defaults.
        {"#\n1 .5 10 1 0 1 0 1 0\n", "GHZ", 50, .5f, 10},
        // Keywords in any order and case; the unit as spelt.
        {"# ma r 50 s kHz\n1 .5 10 1 0 1 0 1 0\n", "kHz", 50, .5f, 10},
        // Blanks before the "#", tabs between the words, a comment after.
        {"  #\tMHz\tS\tMA\tR 50.0 ! options\n1 .5 10 1 0 1 0 1 0\n", "MHz", 50, .5f, 10},
        // DB: 20 log10 of the magnitude; -6.0206 dB is 0.5.
        {"# HZ S DB R 50\n1 -6.020599913 10 0 0 0 0 0 0\n", "HZ", 50, .5f, 10},
        // RI: 0.3 + j0.4 is 0.5 at 53.130102 degrees.
        {"# GHZ S RI\n1 .3 .4 1 0 1 0 1 0\n", "GHZ", 50, .5f, 53.130102f},
        // Only the first option line counts.
        {"# MHZ\n# GHZ RI\n1 .5 10 1 0 1 0 1 0\n", "MHZ", 50, .5f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Data data = read_ok(c.text);
        EXPECT_EQ(data.FUNIT, c.unit);
        EXPECT_EQ(data.R[0], c.R);
        ASSERT_EQ(data.points.size(), 1u);
        EXPECT_FLOAT_EQ(point(data, 0).SM(1, 1), c.S11_mag);
        EXPECT_NEAR(point(data, 0).SA(1, 1), c.S11_ang, 2e-5);
    }
}

TEST(TouchstoneReader, LineEndsCommentsAndBlankLines) {
    // CR alone, LF alone and CR LF; comments anywhere, after data too;
    // blank and blank-only lines; a point spread over two lines.
    const std::string text = "! first line is a comment\r"
                             "\n"
                             "   \t \r\n"
                             "# MHz S MA R 50\n"
                             "! between\r"
                             "100 .5 10 2 20 .1 30 .4 40 ! an inline comment\r\n"
                             "200 .6 11 2.5 21\n"
                             "    .2 31 .3 41\n"
                             "\n";
    Data data = read_ok(text);
    ASSERT_EQ(data.points.size(), 2u);
    EXPECT_EQ(data.points[1].freq, 200);
    EXPECT_EQ(point(data, 1).SM(2, 1), 2.5f);
    EXPECT_EQ(point(data, 1).SA(1, 2), 31.0f);
    EXPECT_EQ(point(data, 1).SA(2, 2), 41.0f);
}

TEST(TouchstoneReader, NoiseBlockEndsTheData) {
    // The noise block starts where a frequency is not above the one before;
    // its rows of five numbers are noise rows, the resistance normalised to R.
    const std::string text = "# GHZ\n1 .5 0 1 0 1 0 1 0\n2 .5 0 1 0 1 0 1 0\n1 1.1 .6 30 .2\n2 1.2 .5 40 .3\n";
    const Data data = read_ok(text);
    EXPECT_EQ(data.points.size(), 2u);
    ASSERT_EQ(data.noise.size(), 2u);
    EXPECT_EQ(data.noise[1].freq, 2);
    EXPECT_EQ(data.noise[1].NFMIN_DB, 1.2);
    EXPECT_EQ(data.noise[1].GOPT_MAG, .5);
    EXPECT_EQ(data.noise[1].GOPT_ANG, 40);
    EXPECT_DOUBLE_EQ(data.noise[1].RN, .3 * 50);
}

TEST(TouchstoneReader, ReferenceOtherThan50OhmsIsRenormalised) {
    // A made-up 75-ohm point. Expected: Z = 75 (I + S)(I - S)^-1, then
    // S' = (Z - 50 I)(Z + 50 I)^-1, worked out with complex numbers in a
    // separate script from the magnitudes and angles below.
    Data data = read_ok("# GHZ S MA R 75\n1 .8 -60 5 120 .05 40 .6 -30\n");
    EXPECT_TRUE(data.renormalised);
    EXPECT_EQ(data.R[0], 75);
    const SinglePoint p = point(data, 0);
    EXPECT_NEAR(p.SM(1, 1), 0.8700181543370248, 1e-6);
    EXPECT_NEAR(p.SA(1, 1), -40.270313415762345, 1e-4);
    EXPECT_NEAR(p.SM(2, 1), 3.9550268868880614, 4e-6);
    EXPECT_NEAR(p.SA(2, 1), 130.50071864406559, 1e-4);
    EXPECT_NEAR(p.SM(1, 2), 0.03955026886888062, 1e-7);
    EXPECT_NEAR(p.SA(1, 2), 50.50071864406561, 1e-4);
    EXPECT_NEAR(p.SM(2, 2), 0.7400918117953321, 1e-6);
    EXPECT_NEAR(p.SA(2, 2), -18.89047037165292, 1e-4);
}

TEST(TouchstoneReader, UnreadableFilesNameTheProblemAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"! c\n# GHZ\n1 .5 0 1 0 1 O 1 0\n", "Not a number (Touchstone file, line 3)"},
        {"1 .5 0 1 0 1 0 1 0\n2 .5 0 1 0 1 0 1\n", "Fewer than 9 numbers in the last data point (Touchstone file, line 2)"},
        {"1 .5 0 1 0 1 0 1 0\n2 .5 0 1 0 1 0 1\n3 .5 0 1 0 1 0 1 0\n",
         "Data point not of 9 numbers (Touchstone file, line 2)"},
        {"1 .5 0 1 0 1 0 1 0 9\n", "Data point not of 9 numbers (Touchstone file, line 1)"},
        // z = -I (or y = -I) makes z + I singular: no S-parameters exist.
        {"# GHZ Z RI\n1 -1 0 0 0 0 0 -1 0\n", "Z-parameters without S-parameters (singular) (Touchstone file, line 2)"},
        {"# GHZ Y RI\n1 -1 0 0 0 0 0 -1 0\n", "Y-parameters without S-parameters (singular) (Touchstone file, line 2)"},
        {"# GHZ z\n", "No data points (Touchstone file, line 1)"},
        {"! only comments\n# GHZ S MA R 50\n\n", "No data points (Touchstone file, line 3)"},
        {"", "No data points (Touchstone file, line 1)"},
        {"# GHZ S XY R 50\n1 .5 0 1 0 1 0 1 0\n", "Bad option line (Touchstone file, line 1)"},
        {"# GHZ S MA R -5\n1 .5 0 1 0 1 0 1 0\n", "Bad reference resistance (Touchstone file, line 1)"},
        // Beyond single precision, or too small to be a single above 0: it
        // could only be shown as inf or 0.
        {"# GHZ S MA R 1E39\n1 .5 0 1 0 1 0 1 0\n", "Bad reference resistance (Touchstone file, line 1)"},
        {"# GHZ S MA R 1E-50\n1 .5 0 1 0 1 0 1 0\n", "Bad reference resistance (Touchstone file, line 1)"},
        {"[Version] 2.0\n", "No data points (Touchstone file, line 1)"},
        {"1 1e39 0 1 0 1 0 1 0\n", "Number too large (Touchstone file, line 1)"},
        {"1 nan 0 1 0 1 0 1 0\n", "Not a number (Touchstone file, line 1)"},
        {"1e40 1 0 1 0 1 0 1 0\n", "Number too large (Touchstone file, line 1)"},
    };
    for (const Case& c : cases) {
        Reading read = touchstone::read(c.text);
        ASSERT_FALSE(read.ok) << c.text;
        EXPECT_EQ(message(read.error), c.message) << c.text;
    }
}

// Speed is the benchmark's to measure (make bench); a timed check here
// would fail on a loaded machine.
TEST(TouchstoneReader, TenThousandPoints) {
    std::string text = "# HZ S MA R 50\r\n";
    for (int n = 1; n <= 10000; ++n) text += std::to_string(n * 1000) + " 0.5 -45.5 3.25 120 0.05 40 0.6 -30\r\n";
    Data data = read_ok(text);
    EXPECT_EQ(data.points.size(), 10000u);
    At at = lookup(data, 5000500);
    EXPECT_EQ(at.lookup, Lookup::interpolated);
    EXPECT_EQ(at.values.freq, 5000500);
    EXPECT_FLOAT_EQ(at.values.SM(2, 1), 3.25f);
}

TEST(TouchstoneNames, TheTypesTouchstoneFilesGoBy) {
    for (const char* name : {"a.s2p", "A.S2P", "load_se.s4p", "x.s1p", "big.S12P", "v2.ts", "V2.TS", "dir/a.s3p"})
        EXPECT_TRUE(touchstone_name(name)) << name;
    for (const char* name : {"SAMPLE1.S", "a.sp", "a.s2", "a.s2px", "a.sxp", "ts", "a.txt", "s2p", ""})
        EXPECT_FALSE(touchstone_name(name)) << name;
}

// A version 1 file's type tells its port count: data that do not read as
// a two-port's are refused as that many ports' data, from the first data
// line; a two-port's rows read under any name, and a layout that shows its
// own port count, or a version 2 file, go by what the file says.
TEST(TouchstoneNames, AVersionOneTypeTellsThePortCount) {
    const std::string pairs16 = " .1 0 .7 -90 .7 180 .01 0 .7 -90 .1 0 .01 0 .7 180 .7 180 .01 0 .1 0 .7 -90 .01 0 .7 180 .7 -90 .1 0";
    const std::string one_line = "! four ports, a point a line\n# GHz S MA R 50\n1" + pairs16 + "\n2" + pairs16 + "\n";
    const std::string two_port = "# GHz S MA R 50\n1 .5 0 1 0 1 0 1 0\n";
    const std::string layout_4 = "# GHz\n1 1 0 2 0 3 0 4 0\n 1 0 2 0 3 0 4 0\n 1 0 2 0 3 0 4 0\n 1 0 2 0 3 0 4 0\n";
    struct Case {
        std::string text, name, says;  // says: empty where the file reads
    };
    const Case cases[] = {
        {one_line, "one.s4p", "4-PORT DATA: KESTREL ANALYSES TWO-PORTS (Touchstone file, line 3)"},
        {one_line, "dir/ONE.S4P", "4-PORT DATA: KESTREL ANALYSES TWO-PORTS (Touchstone file, line 3)"},
        {one_line, "one.ts", "Data point not of 9 numbers (Touchstone file, line 3)"},
        {one_line, "", "Data point not of 9 numbers (Touchstone file, line 3)"},
        {"# GHz\n1 1 0 2 0 3 0 4 0 5 0 6 0 7 0 8 0 9 0\n", "three.s3p", "3-PORT DATA: KESTREL ANALYSES TWO-PORTS (Touchstone file, line 2)"},
        {layout_4, "four.s3p", "4-PORT DATA: KESTREL ANALYSES TWO-PORTS (Touchstone file, line 2)"},
        {"# GHz S MA R 50 X\n1 .5 0\n", "one.s4p", "Bad option line (Touchstone file, line 1)"},
        {two_port, "misnamed.s4p", ""},
        {two_port, "x.s2p", ""},
        {"[Version] 2.0\n# GHz\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n[Network Data]\n1 .5 0 1 0 1 0 1 0\n[End]\n",
         "v2.s4p", ""},
    };
    for (const Case& c : cases) {
        const Reading read = touchstone::read(c.text, c.name);
        EXPECT_EQ(read.ok, c.says.empty()) << c.name << "\n" << c.text;
        EXPECT_EQ(read.ok ? "" : message(read.error), c.says) << c.name << "\n" << c.text;
    }
    EXPECT_EQ(named_ports("a.s4p"), 4);
    EXPECT_EQ(named_ports("A.S12P"), 12);
    EXPECT_EQ(named_ports("a.ts"), std::nullopt);
    EXPECT_EQ(named_ports("a.s0p"), std::nullopt);
    EXPECT_EQ(named_ports("a.s99999999999999999999999p"), std::nullopt);
}

}  // namespace
}  // namespace touchstone
