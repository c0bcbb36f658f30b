// kestrel's options: frequencies with their units, and the requests and
// usage errors of the band modes.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include "cli/option_values.h"

namespace {

using kestrel::cli::Mode;
using kestrel::cli::parse_command_line;
using kestrel::cli::parse_frequency;
using kestrel::cli::parse_impedance;

TEST(BandCommandLine, FrequenciesWithAndWithoutUnits) {
    struct Case {
        const char* text;
        double hz_in_mhz_file;  // negative: refused
    } cases[] = {
        {"2.4GHz", 2.4e9}, {"2400MHz", 2.4e9}, {"2.4e9Hz", 2.4e9}, {"2400000khz", 2.4e9}, {"2400", 2.4e9},
        {"2.4E3", 2.4e9},  {".5", 5e5},        {"0", 0},           {"+7MHZ", 7e6},
        {"", -1},          {"GHz", -1},        {"-1", -1},         {"1e999", -1},       {"inf", -1},
        {"nan", -1},       {"0x10", -1},       {"2.4 GHz", -1},    {"2.4THz", -1},      {"2.4e", -1},
    };
    for (const Case& c : cases) {
        const auto f = parse_frequency(c.text);
        if (c.hz_in_mhz_file < 0) {
            EXPECT_FALSE(f) << c.text;
        } else {
            ASSERT_TRUE(f) << c.text;
            EXPECT_DOUBLE_EQ(f->hz(1e6), c.hz_in_mhz_file) << c.text;
        }
    }
}

TEST(BandCommandLine, Impedances) {
    struct Case {
        const char* text;
        double r, x;  // r 0: refused
    } cases[] = {
        {"25+10j", 25, 10},  {"25-10j", 25, -10}, {"25+j10", 25, 10}, {"25-j10", 25, -10}, {"25,10", 25, 10},
        {"25,-10", 25, -10}, {"25", 25, 0},       {"25 + 10j", 25, 10}, {"1e2+1e-1j", 100, 0.1}, {"1E2-2E+1J", 100, -20},
        {"+50+0j", 50, 0},   {"50+j", 0, 0},      {"25+10", 0, 0},    {"-25+10j", 0, 0},   {"0,10", 0, 0},
        {"10j", 0, 0},       {"", 0, 0},          {"25,", 0, 0},      {",10", 0, 0},       {"25+10j+1j", 0, 0},
        {"inf", 0, 0},       {"25,nan", 0, 0},    {"25++10j", 0, 0},  {"1e999,1", 0, 0},   {"25+10jj", 0, 0},
    };
    for (const Case& c : cases) {
        const auto z = parse_impedance(c.text);
        if (c.r == 0) {
            EXPECT_FALSE(z) << c.text;
        } else {
            ASSERT_TRUE(z) << c.text;
            EXPECT_EQ(z->real(), c.r) << c.text;
            EXPECT_EQ(z->imag(), c.x) << c.text;
        }
    }
    auto marked = parse_command_line({"--chart", "a.s2p", "--at", "1", "--mark-source", "25+10j", "--mark-load=60,-30"});
    ASSERT_TRUE(marked.request) << marked.usage_error;
    EXPECT_EQ(*marked.request->mark_source, std::complex<double>(25, 10));
    EXPECT_EQ(*marked.request->mark_load, std::complex<double>(60, -30));
    EXPECT_FALSE(parse_command_line({"--band", "a.s2p", "--mark-load", "60,-30"}).request);
}

TEST(BandCommandLine, Requests) {
    auto chart = parse_command_line({"--chart", "a.s2p", "--at=1GHz", "--gain", "10,12.5", "-oout.svg"});
    ASSERT_TRUE(chart.request) << chart.usage_error;
    EXPECT_EQ(chart.request->mode, Mode::chart);
    EXPECT_EQ(chart.request->file, "a.s2p");
    EXPECT_EQ(chart.request->file_of("-o"), "out.svg");
    EXPECT_EQ(chart.request->gain_db, (std::vector<double>{10, 12.5}));
    auto band = parse_command_line({"--band", "b", "--csv", "--from", "1", "--to", "2MHz"});
    ASSERT_TRUE(band.request);
    EXPECT_TRUE(band.request->csv);
    EXPECT_EQ(band.request->to->hz(1e9), 2e6);
    EXPECT_EQ(parse_command_line({"--plot", "x", "--help"}).request->mode, Mode::help);
    EXPECT_EQ(parse_command_line({}).request->mode, Mode::interactive);
}

// A mode and its FILE in any order, the other options anywhere.
TEST(BandCommandLine, ModeAndFileInAnyOrder) {
    const std::vector<std::vector<std::string>> orders = {
        {"--band", "f.s2p", "--csv"}, {"--band", "--csv", "f.s2p"}, {"--csv", "--band", "f.s2p"},
        {"f.s2p", "--band", "--csv"}, {"--csv", "f.s2p", "--band"}, {"--band=f.s2p", "--csv"},
    };
    for (const auto& args : orders) {
        const auto parsed = parse_command_line(args);
        ASSERT_TRUE(parsed.request) << args[0] << " " << args[1] << ": " << parsed.usage_error;
        EXPECT_EQ(parsed.request->mode, Mode::band);
        EXPECT_EQ(parsed.request->file, "f.s2p");
        EXPECT_TRUE(parsed.request->csv);
    }
    auto chart = parse_command_line({"--at", "1GHz", "--chart", "-o", "c.svg", "g.s2p"});
    ASSERT_TRUE(chart.request) << chart.usage_error;
    EXPECT_EQ(chart.request->file, "g.s2p");
    EXPECT_EQ(chart.request->file_of("-o"), "c.svg");
    // "--" ends the options: a FILE may start with "-".
    auto dashed = parse_command_line({"--plot", "--", "-odd.s2p"});
    ASSERT_TRUE(dashed.request) << dashed.usage_error;
    EXPECT_EQ(dashed.request->file, "-odd.s2p");
    EXPECT_EQ(dashed.request->file_of("-o"), "");
}

// FILE without a mode names the modes; a mode without FILE, or two FILEs,
// say so.
TEST(BandCommandLine, FileAndModeMessages) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"f.s2p"}, "what to do with 'f.s2p'? Give a mode: --band, --chart, --plot, --design or --match"},
        {{"f.s2p", "--csv"}, "what to do with 'f.s2p'? Give a mode: --band, --chart, --plot, --design or --match"},
        {{"--band"}, "'--band' needs a FILE"},
        {{"--chart", "--at", "1"}, "'--chart' needs a FILE"},
        {{"--plot", "a", "b"}, "one FILE only, not both 'a' and 'b'"},
        {{"--band=a", "b"}, "one FILE only, not both 'a' and 'b'"},
        {{"--band="}, "an empty file name"},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_command_line(c.args);
        EXPECT_FALSE(parsed.request) << c.args[0];
        EXPECT_EQ(parsed.usage_error, c.message) << c.args[0];
    }
}

TEST(BandCommandLine, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--chart", "a"},           {"--chart", "a", "--at"},  {"--band", "a", "--plot", "b"},
        {"--band", "a", "--at", "1"}, {"--plot", "a", "--csv"}, {"--band", ""},
        {"--frob"},                 {"-x"},                    {"--csv"},
        {"--band", "a", "--gain", "1"}, {"--chart", "a", "--at", "1", "--nf", "1,"}, {"--help=yes"},
        {"a"},                      {"--band", "a", "b"},      {"--band", "--", "--csv", "x"},
    };
    for (const auto& args : cases) {
        const auto parsed = parse_command_line(args);
        EXPECT_FALSE(parsed.request) << args[0];
        EXPECT_FALSE(parsed.usage_error.empty()) << args[0];
    }
}

}  // namespace
