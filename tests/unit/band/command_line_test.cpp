// kestrel's options: frequencies with their units, and the requests and
// usage errors of the command line.
#include "band/command_line.h"

#include <gtest/gtest.h>

namespace {

using kestrel::band::Mode;
using kestrel::band::parse_command_line;
using kestrel::band::parse_frequency;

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

TEST(BandCommandLine, Requests) {
    auto chart = parse_command_line({"--chart", "a.s2p", "--at=1GHz", "--gain", "10,12.5", "-oout.svg"});
    ASSERT_TRUE(chart.request) << chart.usage_error;
    EXPECT_EQ(chart.request->mode, Mode::chart);
    EXPECT_EQ(chart.request->file, "a.s2p");
    EXPECT_EQ(chart.request->output, "out.svg");
    EXPECT_EQ(chart.request->gain_db, (std::vector<double>{10, 12.5}));
    auto band = parse_command_line({"--band", "b", "--csv", "--from", "1", "--to", "2MHz"});
    ASSERT_TRUE(band.request);
    EXPECT_TRUE(band.request->csv);
    EXPECT_EQ(band.request->to->hz(1e9), 2e6);
    EXPECT_EQ(parse_command_line({"--plot", "x", "--help"}).request->mode, Mode::help);
    EXPECT_EQ(parse_command_line({}).request->mode, Mode::interactive);
}

TEST(BandCommandLine, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--chart", "a"},           {"--chart", "a", "--at"},  {"--band", "a", "--plot", "b"},
        {"--band", "a", "--at", "1"}, {"--plot", "a", "--csv"}, {"--band", ""},
        {"--frob"},                 {"-x"},                    {"--csv"},
        {"--band", "a", "--gain", "1"}, {"--chart", "a", "--at", "1", "--nf", "1,"}, {"--help=yes"},
    };
    for (const auto& args : cases) {
        const auto parsed = parse_command_line(args);
        EXPECT_FALSE(parsed.request) << args[0];
        EXPECT_FALSE(parsed.usage_error.empty()) << args[0];
    }
}

}  // namespace
