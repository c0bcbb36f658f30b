// The options of kestrel --design: what each sets, and every usage error.
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace {

using kestrel::cli::parse_command_line;

TEST(DesignCommandLine, Defaults) {
    const auto p = parse_command_line({"--design", "a.s2p", "--at", "915MHz"});
    ASSERT_TRUE(p.request) << p.usage_error;
    const auto& r = *p.request;
    EXPECT_EQ(r.file, "a.s2p");
    EXPECT_DOUBLE_EQ(r.at->hz(1), 915e6);
    EXPECT_EQ(r.design.goal.goal, design::Goal::noise);
    EXPECT_EQ(r.design.network.network, design::Network::l);
    EXPECT_EQ(r.design.series, design::Series::E24);
    EXPECT_DOUBLE_EQ(r.design.margin, 0.05);
    EXPECT_EQ(r.design.stabilise, design::StabiliserPlace::automatic);
    EXPECT_FALSE(r.design.q_inductor || r.design.q_capacitor || r.design.network.q);
    EXPECT_FALSE(r.csv);
    EXPECT_TRUE(r.files.empty());
}

TEST(DesignCommandLine, EveryOption) {
    const auto p = parse_command_line({"--at=2", "--design=b.s2p", "--for", "gain", "--network", "tee", "--q",
                                              "3.5", "--series", "e96", "--q-inductor", "30", "--q-capacitor=200",
                                              "--margin", "0", "--stabilise", "none", "--csv", "--netlist", "x.cir",
                                              "--s2p", "x.s2p", "-ox.csv", "--from", "1GHz", "--to", "3GHz"});
    ASSERT_TRUE(p.request) << p.usage_error;
    const auto& r = *p.request;
    EXPECT_EQ(r.file, "b.s2p");
    EXPECT_DOUBLE_EQ(r.at->hz(1e9), 2e9);
    EXPECT_EQ(r.design.goal.goal, design::Goal::gain);
    EXPECT_EQ(r.design.network.network, design::Network::tee);
    EXPECT_EQ(r.design.network.q, 3.5);
    EXPECT_EQ(r.design.series, design::Series::E96);
    EXPECT_EQ(r.design.q_inductor, 30);
    EXPECT_EQ(r.design.q_capacitor, 200);
    EXPECT_EQ(r.design.margin, 0);
    EXPECT_EQ(r.design.stabilise, design::StabiliserPlace::none);
    EXPECT_TRUE(r.csv);
    EXPECT_EQ(r.file_of("--netlist"), "x.cir");
    EXPECT_EQ(r.file_of("--s2p"), "x.s2p");
    EXPECT_EQ(r.file_of("-o"), "x.csv");
    EXPECT_DOUBLE_EQ(r.from->hz(1), 1e9);
    EXPECT_DOUBLE_EQ(r.to->hz(1), 3e9);
    const auto m = parse_command_line({"--design", "a", "--at", "1", "--max-nf", "1.2", "--series", "exact"});
    ASSERT_TRUE(m.request);
    EXPECT_EQ(m.request->design.goal.goal, design::Goal::max_nf);
    EXPECT_EQ(m.request->design.goal.max_nf_db, 1.2);
    EXPECT_EQ(m.request->design.series, design::Series::exact);
}

TEST(DesignCommandLine, StabiliserPlaces) {
    const std::pair<const char*, design::StabiliserPlace> cases[] = {
        {"auto", design::StabiliserPlace::automatic}, {"input", design::StabiliserPlace::input},
        {"output", design::StabiliserPlace::output},  {"both", design::StabiliserPlace::both},
        {"none", design::StabiliserPlace::none},
    };
    for (const auto& [word, place] : cases) {
        const auto p = parse_command_line({"--design", "a.s2p", "--at", "1", "--stabilise", word});
        ASSERT_TRUE(p.request) << word << ": " << p.usage_error;
        EXPECT_EQ(p.request->design.stabilise, place) << word;
    }
    const auto bad = parse_command_line({"--design", "a.s2p", "--at", "1", "--stabilise", "Input"});
    EXPECT_EQ(bad.usage_error, "invalid argument 'Input' for '--stabilise' (auto, input, output, both or none)");
}

TEST(DesignCommandLine, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--design", "a.s2p"},                                          // no --at
        {"--design", "a.s2p", "--at"},                                  // no value
        {"--design", "a.s2p", "--at", "fast"},
        {"--design", "", "--at", "1"},
        {"--design", "a.s2p", "--at", "1", "--for", "speed"},
        {"--design", "a.s2p", "--at", "1", "--for", "gain", "--max-nf", "1"},
        {"--design", "a.s2p", "--at", "1", "--max-nf", "low"},
        {"--design", "a.s2p", "--at", "1", "--network", "bridge"},
        {"--design", "a.s2p", "--at", "1", "--q", "3"},                 // --q with an L-section
        {"--design", "a.s2p", "--at", "1", "--network", "pi", "--q", "0"},
        {"--design", "a.s2p", "--at", "1", "--network", "pi", "--q", "-2"},
        {"--design", "a.s2p", "--at", "1", "--series", "E6"},
        {"--design", "a.s2p", "--at", "1", "--q-inductor", "0"},
        {"--design", "a.s2p", "--at", "1", "--q-capacitor", "inf"},
        {"--design", "a.s2p", "--at", "1", "--margin", "-0.1"},
        {"--design", "a.s2p", "--at", "1", "--margin", "nan"},
        {"--design", "a.s2p", "--at", "1", "--stabilise", "always"},
        {"--design", "a.s2p", "--at", "1", "--csv=yes"},
        {"--design", "a.s2p", "--at", "1", "--netlist", ""},
        {"--design", "a.s2p", "--at", "1", "--gain", "3"},
        {"--design", "a.s2p", "--at", "1", "--band", "a.s2p"},
    };
    for (const auto& args : cases) {
        const auto p = parse_command_line(args);
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_FALSE(p.request) << line;
        EXPECT_FALSE(p.usage_error.empty()) << line;
    }
}

TEST(DesignCommandLine, Tolerance) {
    struct Case {
        std::vector<std::string> extra;
        int samples;
        std::uint64_t seed;
        double tolerance;
    } cases[] = {
        {{"--tolerance"}, 1000, 1, 0.05},
        {{"--tolerance", "--csv"}, 1000, 1, 0.05},  // the next argument is an option: not the count
        {{"--csv", "--tolerance"}, 1000, 1, 0.05},
        {{"--tolerance", "250"}, 250, 1, 0.05},
        {{"--tolerance=40", "--series", "E12"}, 40, 1, 0.10},
        {{"--series", "e48", "--tolerance"}, 1000, 1, 0.02},
        {{"--tolerance", "--series", "E96", "--seed", "18446744073709551615"}, 1000, 18446744073709551615ULL, 0.01},
        {{"--tolerance-pct", "2.5", "--tolerance", "7", "--seed=0"}, 7, 0, 0.025},
        {{"--tolerance", "--series", "exact", "--tolerance-pct", "1"}, 1000, 1, 0.01},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--design", "a.s2p", "--at", "1"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const auto p = parse_command_line(args);
        ASSERT_TRUE(p.request && p.request->tolerance) << c.extra[0] << ": " << p.usage_error;
        EXPECT_EQ(p.request->tolerance->samples, c.samples) << c.extra[0];
        EXPECT_EQ(p.request->tolerance->seed, c.seed) << c.extra[0];
        EXPECT_DOUBLE_EQ(p.request->tolerance->tolerance, c.tolerance) << c.extra[0];
    }
    EXPECT_FALSE(parse_command_line({"--design", "a.s2p", "--at", "1"}).request->tolerance);
    const std::vector<std::pair<std::vector<std::string>, std::string>> errors = {
        {{"--tolerance", "0"}, "invalid argument '0' for '--tolerance' (a count of samples, 1 to 100000)"},
        {{"--tolerance=100001"}, "invalid argument '100001' for '--tolerance' (a count of samples, 1 to 100000)"},
        {{"--tolerance=", "--csv"}, "invalid argument '' for '--tolerance' (a count of samples, 1 to 100000)"},
        {{"--tolerance", "1e3"}, "invalid argument '1e3' for '--tolerance' (a count of samples, 1 to 100000)"},
        {{"--tolerance", "-5"}, "unrecognized option '-5'"},
        {{"--tolerance", "--seed", "-1"},
         "invalid argument '-1' for '--seed' (a whole number, 0 to 18446744073709551615)"},
        {{"--tolerance", "--seed", "18446744073709551616"},
         "invalid argument '18446744073709551616' for '--seed' (a whole number, 0 to 18446744073709551615)"},
        {{"--tolerance", "--tolerance-pct", "100"},
         "invalid argument '100' for '--tolerance-pct' (a percentage above 0, below 100)"},
        {{"--tolerance", "--tolerance-pct", "0"},
         "invalid argument '0' for '--tolerance-pct' (a percentage above 0, below 100)"},
        {{"--seed", "3"}, "'--tolerance-pct' and '--seed' go with '--tolerance'"},
        {{"--tolerance-pct", "3"}, "'--tolerance-pct' and '--seed' go with '--tolerance'"},
        {{"--tolerance", "--series", "exact"},
         "'--tolerance' with '--series exact' needs '--tolerance-pct': exact values have no tolerance of their own"},
    };
    for (const auto& [extra, message] : errors) {
        std::vector<std::string> args = {"--design", "a.s2p", "--at", "1"};
        args.insert(args.end(), extra.begin(), extra.end());
        const auto p = parse_command_line(args);
        EXPECT_FALSE(p.request) << extra[0];
        EXPECT_EQ(p.usage_error, message);
    }
}

}  // namespace
