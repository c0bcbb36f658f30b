// The command line's one set of rules, the same in every mode: the mode and
// FILE in any order with the options anywhere, "--" ending the options, the
// last of a repeated option winning, and every usage error refused at the
// parse (exit 2, before any file is read).
#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/run.h"

namespace {

using kestrel::cli::Mode;
using kestrel::cli::parse_command_line;
using kestrel::cli::Request;

std::string joined(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& a : args) line += a + " ";
    return line;
}

struct RuleCase {
    std::vector<std::string> args;
    Mode mode;
    const char* file;
    double at_hz;  // in a file of MHz; negative: no --at
    const char* output;
};

TEST(CommandLineRules, ModeFileAndOptionsInAnyOrder) {
    const RuleCase cases[] = {
        {{"--design", "--at", "915MHz", "f.s2p"}, Mode::design, "f.s2p", 915e6, ""},
        {{"--at", "915MHz", "f.s2p", "--design"}, Mode::design, "f.s2p", 915e6, ""},
        {{"f.s2p", "--at", "915", "--design", "-o", "r.txt"}, Mode::design, "f.s2p", 915e6, "r.txt"},
        {{"--design=f.s2p", "--at=915MHz"}, Mode::design, "f.s2p", 915e6, ""},
        {{"--at", "1GHz", "f.s2p", "--chart"}, Mode::chart, "f.s2p", 1e9, ""},
        {{"-o", "p.svg", "--plot", "f.s2p"}, Mode::plot, "f.s2p", -1, "p.svg"},
        // "--" ends the options: what follows is FILE, whatever its name.
        {{"--band", "--", "--design"}, Mode::band, "--design", -1, ""},
        {{"--design", "--at", "1", "--", "--band"}, Mode::design, "--band", 1e6, ""},
        {{"--chart", "--at", "1", "--", "-o"}, Mode::chart, "-o", 1e6, ""},
        {{"--plot", "--", "-"}, Mode::plot, "-", -1, ""},
        // A repeated option: the last one wins, in every mode.
        {{"--band", "f.s2p", "-o", "a", "-o", "b"}, Mode::band, "f.s2p", -1, "b"},
        {{"--chart", "f.s2p", "--at", "1", "--at", "2"}, Mode::chart, "f.s2p", 2e6, ""},
        {{"--plot", "f.s2p", "-oa", "--plot", "-o", "c"}, Mode::plot, "f.s2p", -1, "c"},
        {{"--design", "f.s2p", "--at", "1", "-o", "a", "--at=3MHz", "-ob"}, Mode::design, "f.s2p", 3e6, "b"},
    };
    for (const RuleCase& c : cases) {
        const auto p = parse_command_line(c.args);
        ASSERT_TRUE(p.request) << joined(c.args) << ": " << p.usage_error;
        const Request& r = *p.request;
        EXPECT_EQ(r.mode, c.mode) << joined(c.args);
        EXPECT_EQ(r.file, c.file) << joined(c.args);
        EXPECT_EQ(r.at.has_value(), c.at_hz >= 0) << joined(c.args);
        if (r.at) {
            EXPECT_DOUBLE_EQ(r.at->hz(1e6), c.at_hz) << joined(c.args);
        }
        EXPECT_EQ(r.file_of("-o"), c.output) << joined(c.args);
    }
}

// The last of a repeated option wins for every kind of value.
TEST(CommandLineRules, RepeatedOptionsInEveryMode) {
    auto request = [](std::vector<std::string> args) {
        const auto p = parse_command_line(args);
        EXPECT_TRUE(p.request) << joined(args) << ": " << p.usage_error;
        return p.request.value_or(Request{});
    };
    const Request band = request({"--band", "f", "--from", "1", "--from", "2", "--to", "5", "--to", "4", "--csv", "--csv"});
    EXPECT_DOUBLE_EQ(band.from->hz(1), 2);
    EXPECT_DOUBLE_EQ(band.to->hz(1), 4);
    EXPECT_TRUE(band.csv);
    const Request chart = request({"--chart", "f", "--at", "1", "--gain", "1,2", "--gain", "3", "--mark-load", "10",
                                   "--mark-load", "20+5j"});
    EXPECT_EQ(chart.gain_db, std::vector<double>{3});
    EXPECT_EQ(*chart.mark_load, std::complex<double>(20, 5));
    const Request plot = request({"--plot", "f", "--from", "1GHz", "--from", "2"});
    EXPECT_DOUBLE_EQ(plot.from->hz(1e6), 2e6);
    const Request design = request({"--design", "f", "--at", "1", "--for", "gain", "--for", "noise", "--network", "pi",
                                    "--network", "tee", "--series", "E12", "--series", "E96", "--margin", "0.2",
                                    "--margin", "0.1", "--netlist", "a.cir", "--netlist", "b.cir", "--tolerance", "5",
                                    "--tolerance", "--seed", "3", "--seed", "4"});
    EXPECT_EQ(design.design.goal.goal, design::Goal::noise);
    EXPECT_EQ(design.design.network.network, design::Network::tee);
    EXPECT_EQ(design.design.series, design::Series::E96);
    EXPECT_EQ(design.design.margin, 0.1);
    EXPECT_EQ(design.file_of("--netlist"), "b.cir");
    ASSERT_TRUE(design.tolerance);
    EXPECT_EQ(design.tolerance->samples, 1000);  // --tolerance alone: the default count
    EXPECT_EQ(design.tolerance->seed, 4u);
    EXPECT_DOUBLE_EQ(design.tolerance->tolerance, 0.01);  // E96's
}

// Usage errors: refused at the parse with a message, and exit 2 before any
// file is read (none of these files exists).
TEST(CommandLineRules, UsageErrorsInEveryMode) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--design", "no.s2p", "--at"}, "option '--at' requires an argument"},
        {{"--band", "no.s2p", "--at", "1"}, "'--at' goes with '--chart', '--design' or '--line'"},
        {{"--design", "no.s2p", "--at", "1", "--gain", "3"}, "'--gain' goes with '--chart' only"},
        {{"--plot", "no.s2p", "--network", "pi"}, "'--network' goes with '--design' only"},
        {{"--chart", "no.s2p", "--at", "1", "--svg", "x.svg"}, "'--svg' goes with '--design' or '--match'"},
        {{"--band", "--design", "no.s2p"},
         "'--design' cannot be combined with another of --band, --chart, --plot, --design, --match and --line"},
        {{"--design", "a.s2p", "b.s2p", "--at", "1"}, "one FILE only, not both 'a.s2p' and 'b.s2p'"},
        {{"--band", "--", "a.s2p", "--csv"}, "one FILE only, not both 'a.s2p' and '--csv'"},
        {{"--design", "--at", "1"}, "'--design' needs a FILE"},
        {{"--design", "--", "--at", "1"}, "one FILE only, not both '--at' and '1'"},
        {{"--at", "1", "no.s2p"}, "what to do with 'no.s2p'? Give a mode: --band, --chart, --plot, --design or --match"},
        {{"--design=", "--at", "1"}, "an empty file name"},
        {{"--design", "no.s2p", "--at", "1", "--frob"}, "unrecognized option '--frob'"},
        {{"--design", "no.s2p", "--at", "1", "--csv=1"}, "option '--csv' takes no argument"},
        {{"--design", "no.s2p", "--at", "1", "--for", "gain", "--max-nf", "1"},
         "'--for' and '--max-nf' cannot be combined"},
        {{"--design", "no.s2p", "--at", "1", "--netlist", ""}, "option '--netlist' needs a file name"},
        {{"--chart", "no.s2p", "-o", ""}, "option '-o' needs a file name"},
        {{"--match", "no.s1p", "--from", "1"}, "'--match' needs '--from' and '--to'"},
        {{"--match", "no.s1p", "--from", "1", "--to", "2", "--elements", "0"},
         "invalid argument '0' for '--elements' (a count of parts, 1 to 16)"},
        {{"--match", "no.s1p", "--from", "1", "--to", "2", "--at", "1"},
         "'--at' goes with '--chart', '--design' or '--line'"},
        {{"--match", "no.s1p", "--from", "1", "--to", "2", "--bom", "x.csv"}, "'--bom' goes with '--design' only"},
        {{"--design", "no.s2p", "--at", "1", "--elements", "4"}, "'--elements' goes with '--match' only"},
        {{"--match", "no.s1p", "--design", "no.s2p"},
         "'--design' cannot be combined with another of --band, --chart, --plot, --design, --match and --line"},
    };
    for (const auto& [args, message] : cases) {
        const auto p = parse_command_line(args);
        EXPECT_FALSE(p.request) << joined(args);
        EXPECT_EQ(p.usage_error, message) << joined(args);
        testing::internal::CaptureStderr();
        const int status = kestrel::cli::run_command_line(args);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << joined(args);
        EXPECT_EQ(err, std::string("kestrel: ") + message + "\nTry 'kestrel --help' for more information.\n");
    }
}

}  // namespace
