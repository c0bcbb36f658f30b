// The version 2 keywords, other parameter kinds and port counts, noise
// rows, and the refusals, on small made-up files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "touchstone/interpolation.h"
#include "touchstone/lookup.h"
#include "read_ok.h"
#include "touchstone/touchstone.h"
#include "touchstone/values.h"

namespace touchstone {
namespace {

SinglePoint first_point(const Data& data) { return single_point(data.encoding, data.points[0]); }

// A version 2 two-port file around its keyword lines and rows.
std::string v2(const std::string& keywords, const std::string& rows, const std::string& options = "# GHz S MA R 50\n") {
    return "! made up\n[Version] 2.0\n" + options + "[Number of Ports] 2\n" + keywords + "[Network Data]\n" + rows;
}

// S11 S21 S12 S22 of a point, magnitudes only: each test row gives the
// elements distinct magnitudes .11 .21 .12 .22.
void expect_magnitudes(const SinglePoint& p, float m11, float m21, float m12, float m22) {
    EXPECT_FLOAT_EQ(p.SM(1, 1), m11);
    EXPECT_FLOAT_EQ(p.SM(2, 1), m21);
    EXPECT_FLOAT_EQ(p.SM(1, 2), m12);
    EXPECT_FLOAT_EQ(p.SM(2, 2), m22);
}

TEST(TouchstoneV2, DataOrderAndMatrixFormat) {
    struct Case {
        const char* keywords;
        const char* row;
        float m11, m21, m12, m22;
    } cases[] = {
        // 12_21: N11 N12 N21 N22; 21_12: the version 1 order.
        {"[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n", "1 .11 0 .12 0 .21 0 .22 0\n", .11f, .21f, .12f, .22f},
        {"[Two-Port Data Order] 21_12\n[Number of Frequencies] 1\n", "1 .11 0 .21 0 .12 0 .22 0\n", .11f, .21f, .12f, .22f},
        // The triangles give three pairs; the missing element mirrors the given one.
        {"[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n[Matrix Format] Lower\n", "1 .11 0 .21 0 .22 0\n",
         .11f, .21f, .21f, .22f},
        {"[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n[Matrix Format] Upper\n", "1 .11 0 .12 0 .22 0\n",
         .11f, .12f, .12f, .22f},
        // Keywords in any case, a row over two lines.
        {"[two-port data order] 12_21\n[NUMBER OF FREQUENCIES] 1\n[matrix format] full\n", "1 .11 0 .12 0\n .21 0 .22 0\n",
         .11f, .21f, .12f, .22f},
    };
    for (const Case& c : cases) {
        const Data data = read_ok(v2(c.keywords, c.row));
        EXPECT_EQ(data.version, 2);
        ASSERT_EQ(data.points.size(), 1u);
        expect_magnitudes(first_point(data), c.m11, c.m21, c.m12, c.m22);
    }
}

TEST(TouchstoneV2, InformationEndAndLenientEnds) {
    const std::string keywords = "[Two-Port Data Order] 21_12\n[Number of Frequencies] 2\n";
    const std::string rows = "1 .11 0 .21 0 .12 0 .22 0\n2 .11 0 .21 0 .12 0 .22 0\n";
    // [Begin Information] ... [End Information] is skipped, keywords and all.
    EXPECT_EQ(read_ok(v2("[Begin Information]\n[Foo] bar\n1 2 3\n[End Information]\n" + keywords, rows)).points.size(), 2u);
    // Nothing after [End] is read.
    EXPECT_EQ(read_ok(v2(keywords, rows + "[End]\nanything at all\n")).points.size(), 2u);
    // No [End], and a noise count without noise rows: read to the end.
    EXPECT_EQ(read_ok(v2(keywords + "[Number of Noise Frequencies] 3\n", rows)).points.size(), 2u);
    // Version 2.1 reads the same.
    std::string v21 = v2(keywords, rows);
    v21.replace(v21.find("2.0"), 3, "2.1");
    EXPECT_EQ(read_ok(v21).points.size(), 2u);
}

TEST(TouchstoneV2, PerPortReferences) {
    const std::string keywords = "[Two-Port Data Order] 21_12\n[Number of Frequencies] 1\n";
    const std::string row = "1 0 0 0 0 0 0 0 0\n";
    struct Case {
        std::string text;
        float r1, r2;
    } cases[] = {
        {v2(keywords + "[Reference] 50 25\n", row), 50, 25},
        {v2(keywords + "[Reference]\n75\n25\n", row), 75, 25},  // on the lines after it
        {v2(keywords + "[Reference] 75 75\n", row, "# GHz S MA R 50\n"), 75, 75},
        {v2(keywords, row, "# GHz S MA R 50 25\n"), 50, 25},      // the option line's form of 2.1
        {"# GHz S MA R 50 25\n" + row, 50, 25},                    // as some version 1 writers did
    };
    for (const Case& c : cases) {
        const Data data = read_ok(c.text);
        EXPECT_EQ(data.R[0], c.r1);
        EXPECT_EQ(data.R[1], c.r2);
        EXPECT_TRUE(data.renormalised);
        // A matched load at the file's references, seen from 50 ohms: a
        // one-port reflection (r - 50) / (r + 50) on each port, no transfer.
        const SinglePoint p = first_point(data);
        EXPECT_NEAR(p.SM(1, 1), std::fabs((c.r1 - 50) / (c.r1 + 50)), 1e-7);
        EXPECT_NEAR(p.SM(2, 2), std::fabs((c.r2 - 50) / (c.r2 + 50)), 1e-7);
        EXPECT_EQ(p.SM(2, 1), 0);
    }
}

TEST(TouchstoneV2, NoiseRowsInBothVersions) {
    // Version 1: Rn normalised to R; version 2: in ohms. Gamma_opt is moved
    // from R to 50 ohms: with R = 50 it stays as written.
    const Data v1 = read_ok("# GHZ S MA R 50\n1 .5 0 1 0 1 0 1 0\n2 .5 0 1 0 1 0 1 0\n"
                                      "1 .5 .3 170 .2\n2 1.5 .5 -170 .4\n");
    const Data v2_data = read_ok(
        v2("[Two-Port Data Order] 21_12\n[Number of Frequencies] 2\n[Number of Noise Frequencies] 2\n",
           "1 .5 0 1 0 1 0 1 0\n2 .5 0 1 0 1 0 1 0\n[Noise Data]\n1 .5 .3 170 10\n2 1.5 .5 -170 20\n[End]\n"));
    for (const Data* data : {&v1, &v2_data}) {
        ASSERT_EQ(data->noise.size(), 2u);
        EXPECT_DOUBLE_EQ(data->noise[0].RN, 10);
        EXPECT_DOUBLE_EQ(data->noise[1].RN, 20);
        // Halfway: the mean of each, the angle the short way round (180,
        // not 0), none outside the rows.
        for (const std::vector<Noise>& rows : {single_noise_rows(*data), noise_rows(*data, Precision::full)}) {
            const auto half = noise_at(rows, 1.5);
            ASSERT_TRUE(half);
            EXPECT_DOUBLE_EQ(half->NFMIN_DB, 1);
            EXPECT_DOUBLE_EQ(half->GOPT_MAG, .4);
            EXPECT_DOUBLE_EQ(half->GOPT_ANG, 180);
            EXPECT_DOUBLE_EQ(half->RN, 15);
            EXPECT_EQ(noise_at(rows, 2)->GOPT_ANG, -170);
            EXPECT_FALSE(noise_at(rows, 0.999));
            EXPECT_FALSE(noise_at(rows, 2.001));
        }
    }
    // At another reference, Gamma_opt is referred to 50 ohms like a
    // one-port: 0 at 75 ohms is (75 - 50) / (75 + 50) = .2 at 50 ohms.
    const Data at75 = read_ok("# GHZ S MA R 75\n1 .5 0 1 0 1 0 1 0\n1 .5 0 0 .2\n");
    EXPECT_EQ(at75.noise[0].GOPT_MAG, 0);  // as written, against 75 ohms
    const Noise row = single_noise_rows(at75)[0];
    EXPECT_NEAR(row.GOPT_MAG, .2, 1e-7);
    EXPECT_NEAR(row.GOPT_ANG, 0, 1e-5);
    EXPECT_DOUBLE_EQ(row.RN, 15);
}

TEST(TouchstoneV2, PortImpedanceCommentsAreNoticed) {
    EXPECT_TRUE(read_ok("! Port Impedance1 = 50 + j0\n# GHZ\n1 .5 0 1 0 1 0 1 0\n").port_impedance_comments);
    EXPECT_TRUE(read_ok("# GHZ\n1 .5 0 1 0 1 0 1 0\n!   port impedance 2 45\n").port_impedance_comments);
    EXPECT_FALSE(read_ok("! Port 1: the gate\n# GHZ\n1 .5 0 1 0 1 0 1 0\n").port_impedance_comments);
}

TEST(TouchstoneV2, ShortRowsKeepEveryPoint) {
    // Rows shorter than a stored point: the points cannot all go where the
    // text was, and still come out whole and in order.
    std::string text;
    for (int k = 1; k <= 300; ++k) text += std::to_string(k) + " 0 0 0 0 0 0 0 0\n";
    text += "301 .25 -45 0 0 0 0 0 0\n";
    const Data data = read_ok(text);
    ASSERT_EQ(data.points.size(), 301u);
    for (int k = 0; k < 300; ++k) EXPECT_EQ(data.points[static_cast<std::size_t>(k)].freq, k + 1);
    EXPECT_EQ(data.points.back().a[0], .25);
    EXPECT_EQ(data.points.back().b[0], -45);
}

TEST(TouchstoneV2, RefusalsSayWhatTheFileIs) {
    const std::string order = "[Two-Port Data Order] 12_21\n";
    const std::string count = "[Number of Frequencies] 1\n";
    const std::string row = "1 .5 0 1 0 1 0 1 0\n";
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"[Version] 2.0\n# GHz\n[Number of Ports] 4\n", "4-PORT DATA: KESTREL ANALYSES TWO-PORTS (Touchstone file, line 3)"},
        {v2("[Mixed-Mode Order] D2,1 C2,1\n", row), "MIXED-MODE DATA: KESTREL ANALYSES SINGLE-ENDED TWO-PORTS (Touchstone file, line 5)"},
        {v2(order + count + "[Frobnicate] 3\n", row), "Unknown keyword [FROBNICATE] (Touchstone file, line 7)"},
        {v2(order + "[Number of Frequencies] 2\n", row), "[Number of Frequencies] is 2, the file holds 1 (Touchstone file, line 6)"},
        {v2(order + count + "[Number of Noise Frequencies] 2\n", row + "[Noise Data]\n1 1 .5 0 10\n"),
         "[Number of Noise Frequencies] is 2, the file holds 1 (Touchstone file, line 7)"},
        {v2(order + count + "[Reference] 50 25+j5\n", row), "[Reference] 25+j5 is not a positive resistance (Touchstone file, line 7)"},
        {v2(order + count + "[Reference] 50 -25\n", row), "[Reference] -25 is not a positive resistance (Touchstone file, line 7)"},
        {v2(order + count + "[Reference] 50\n", row), "[Reference] needs one resistance per port (Touchstone file, line 7)"},
        {v2(count, row), "[Two-Port Data Order] missing before [Network Data] (Touchstone file, line 6)"},
        {v2(order, row), "[Number of Frequencies] missing before [Network Data] (Touchstone file, line 6)"},
        {"[Version] 2.0\n# GHz\n[Number of Ports] 2\n" + row, "Numbers before [Network Data] (Touchstone file, line 4)"},
        {v2(order + "[Number of Frequencies] 2\n", row + "1 .5 0 1 0 1 0 1 0\n"), "Frequencies not rising (Touchstone file, line 9)"},
        {v2(order + count + "[Matrix Format] Lower\n", row), "Data point not of 7 numbers (Touchstone file, line 9)"},
        {v2(order + count + "[Matrix Format\n", row), "Keyword without its closing ] (Touchstone file, line 7)"},
        {"[Version] 3.0\n", "[Version] 3.0 not read: kestrel reads Touchstone 1.0, 2.0 and 2.1 (Touchstone file, line 1)"},
        {"# GHz\n[Number of Ports] 2\n", "[Number of Ports] in a file without [Version] on its first line (Touchstone file, line 2)"},
        // Version 1 rows of other port counts.
        {"# GHz S MA\n1 .5 10\n2 .4 20\n", "1-PORT DATA: KESTREL ANALYSES TWO-PORTS (Touchstone file, line 2)"},
        {"# GHz\n1 1 0 2 0 3 0\n 4 0 5 0 6 0\n 7 0 8 0 9 0\n", "3-PORT DATA: KESTREL ANALYSES TWO-PORTS (Touchstone file, line 2)"},
        {"# GHz\n1 1 0 2 0 3 0 4 0\n 1 0 2 0 3 0 4 0\n 1 0 2 0 3 0 4 0\n 1 0 2 0 3 0 4 0\n"
         "2 1 0 2 0 3 0 4 0\n 1 0 2 0 3 0 4 0\n 1 0 2 0 3 0 4 0\n 1 0 2 0 3 0 4 0\n",
         "4-PORT DATA: KESTREL ANALYSES TWO-PORTS (Touchstone file, line 2)"},
        // Noise rows are checked like the network rows.
        {"1 .5 0 1 0 1 0 1 0\n1 .5 .3 170\n", "Fewer than 5 numbers in the last noise row (Touchstone file, line 2)"},
        {"1 .5 0 1 0 1 0 1 0\n1 .5 .3 170 .2 9\n", "Noise row not of 5 numbers (Touchstone file, line 2)"},
        {"1 .5 0 1 0 1 0 1 0\n1 .5 .3 170 .2\n1 .5 .3 170 .2\n", "Noise frequencies not rising (Touchstone file, line 3)"},
        {"1 .5 0 1 0 1 0 1 0\n1 .5 .3 170 1e39\n", "Number too large (Touchstone file, line 2)"},
        // S data used as written: an angle beyond single range is refused in
        // every format, as is a magnitude whose dB say more than a single holds.
        {"# GHz S DB\n1 0 1e39 0 0 0 0 0 0\n", "Number too large (Touchstone file, line 2)"},
        {"# GHz S DB\n1 800 0 0 0 0 0 0 0\n", "Number too large (Touchstone file, line 2)"},
        // Version 1 immittances normalised to two references cannot be told apart.
        {"# GHz Z RI R 50 25\n1 1 0 0 0 0 0 1 0\n", "Z-parameters normalised to two references (Touchstone file, line 2)"},
    };
    for (const Case& c : cases) {
        Reading read = touchstone::read(c.text);
        ASSERT_FALSE(read.ok) << c.text;
        EXPECT_EQ(message(read.error), c.message) << c.text;
        EXPECT_TRUE(read.data.points.empty());
    }
}

}  // namespace
}  // namespace touchstone
