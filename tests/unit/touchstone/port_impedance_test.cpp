// Field-solver exports: a file that says its data are not renormalised is
// read against the port impedances of the comment after each point; any
// other file keeps such comments as information.
#include <gtest/gtest.h>

#include <complex>
#include <string>

#include "read_ok.h"
#include "touchstone/touchstone.h"
#include "touchstone/values.h"

namespace touchstone {
namespace {

using C = std::complex<double>;

const std::string SAYS = "! Exported from a field solver\n!Data is not renormalized\n";

TEST(PortImpedances, MatchedLoadsSeenFrom50Ohms) {
    // Two unconnected ports, each ending in the load that matches its port
    // impedance z (S = 0): against 50 ohms each reflects (ZL - 50) / (ZL +
    // 50), where ZL = z for travelling and pseudo-waves and z* for power
    // waves (b = 0 where V = z* I).
    const C z1(30, 20), z2(80, -35);
    const std::string rows = "1 0 0 0 0 0 0 0 0\n! Port Impedance 30 20 80 -35\n";
    struct Case {
        const char* comment;
        Waves waves;
        C load1, load2;
    } cases[] = {
        {"", Waves::traveling, z1, z2},
        {"! S-parameter uses the pseudo-wave definition\n", Waves::pseudo, z1, z2},
        {"! S-parameter uses the power wave definition\n", Waves::power, std::conj(z1), std::conj(z2)},
    };
    for (const Case& c : cases) {
        const Data data = read_ok(SAYS + c.comment + "# GHZ S MA\n" + rows);
        EXPECT_TRUE(data.port_impedances_applied);
        EXPECT_FALSE(data.port_impedance_comments);
        EXPECT_FALSE(data.renormalised);
        EXPECT_EQ(data.waves, c.waves);
        const SMatrix s = s_at_50(data.encoding, data.points[0]);
        EXPECT_LE(std::abs(s.S(1, 1) - (c.load1 - 50.0) / (c.load1 + 50.0)), 1e-15) << c.comment;
        EXPECT_LE(std::abs(s.S(2, 2) - (c.load2 - 50.0) / (c.load2 + 50.0)), 1e-15) << c.comment;
        EXPECT_EQ(std::abs(s.S(2, 1)), 0);
        EXPECT_EQ(std::abs(s.S(1, 2)), 0);
    }
}

TEST(PortImpedances, FiftyOhmPortsChangeNothing) {
    // Each point takes the impedances of the comment after it, an inline
    // one too; at 50 ohms the values stay as written.
    const Data data = read_ok(SAYS + "# GHZ S RI\n1 .1 .2 .3 .4 .5 .6 .7 .8\n! Port Impedance 50 0 50 0\n"
                                     "2 .2 .1 0 0 0 0 .4 .3 ! Port Impedance 50 0 50 0\n");
    ASSERT_EQ(data.points.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const SMatrix s = s_at_50(data.encoding, data.points[k]);
        const C want[2][4] = {{{.1, .2}, {.3, .4}, {.5, .6}, {.7, .8}}, {{.2, .1}, 0, 0, {.4, .3}}};
        for (int e = 0; e < 4; ++e) EXPECT_LE(std::abs(s.s[e] - want[k][e]), 1e-15) << k << " " << e;
    }
}

TEST(PortImpedances, CommentsStayInformationOtherwise) {
    // Nothing says the data are not renormalised, or they are not
    // S-parameters: the comments are noticed, not applied.
    const std::string row = "1 .5 0 1 0 1 0 .5 0\n! Port Impedance 30 20 80 -35\n";
    for (const std::string& text : {"# GHZ S MA R 50\n" + row, SAYS + "# GHZ Z MA R 50\n" + row}) {
        const Data data = read_ok(text);
        EXPECT_FALSE(data.port_impedances_applied) << text;
        EXPECT_TRUE(data.port_impedance_comments) << text;
    }
    // Said after the data, it is too late to count.
    EXPECT_FALSE(read_ok("# GHZ S MA\n" + row + "!Data is not renormalized\n").port_impedances_applied);
}

TEST(PortImpedances, RefusalsNameTheLine) {
    const std::string head = SAYS + "# GHZ S MA\n";  // lines 1 to 3
    const std::string row = "1 .5 0 1 0 1 0 .5 0\n", ports = "! Port Impedance 50 0 50 0\n";
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {head + row + "2 .5 0 1 0 1 0 .5 0\n" + ports, "Port impedances missing after the data point (Touchstone file, line 4)"},
        {head + row + ports + "2 .5 0 1 0 1 0 .5 0\n", "Port impedances missing after the data point (Touchstone file, line 6)"},
        {head + row + "1 1 .5 0 .2\n", "Port impedances missing after the data point (Touchstone file, line 4)"},
        {head + row + "! Port Impedance 50 0 50\n", "Port impedances not of 4 numbers (Touchstone file, line 5)"},
        {head + row + "! Port Impedance 50 0 50 0 9\n", "Port impedances not of 4 numbers (Touchstone file, line 5)"},
        {head + row + "! Port Impedance1 = 50 + j0\n", "Port impedances not of 4 numbers (Touchstone file, line 5)"},
        {head + row + ports + ports, "Port impedances without a data point before them (Touchstone file, line 6)"},
        {head + row + "! Port Impedance 0 0 50 0\n", "S-parameters cannot be renormalised (Touchstone file, line 4)"},
        {SAYS + "! S-parameter uses the power wave definition\n# GHZ S MA\n" + row + "! Port Impedance -5 1 50 0\n",
         "S-parameters cannot be renormalised (Touchstone file, line 5)"},
        {head + "1 1e39 0 1 0 1 0 .5 0\n" + ports, "Number too large (Touchstone file, line 4)"},
    };
    for (const Case& c : cases) {
        const Reading read = touchstone::read(c.text);
        ASSERT_FALSE(read.ok) << c.text;
        EXPECT_EQ(message(read.error), c.message) << c.text;
    }
}

}  // namespace
}  // namespace touchstone
