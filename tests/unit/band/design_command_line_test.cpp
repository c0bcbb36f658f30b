// The options of kestrel --design: what each sets, and every usage error.
#include "band/design_command_line.h"

#include <gtest/gtest.h>

namespace {

using kestrel::band::parse_design_command_line;

TEST(DesignCommandLine, Defaults) {
    const auto p = parse_design_command_line({"--design", "a.s2p", "--at", "915MHz"});
    ASSERT_TRUE(p.request) << p.usage_error;
    const auto& r = *p.request;
    EXPECT_EQ(r.file, "a.s2p");
    EXPECT_DOUBLE_EQ(r.at.hz(1), 915e6);
    EXPECT_EQ(r.options.goal.goal, design::Goal::noise);
    EXPECT_EQ(r.options.network.network, design::Network::l);
    EXPECT_EQ(r.options.series, design::Series::E24);
    EXPECT_DOUBLE_EQ(r.options.margin, 0.05);
    EXPECT_TRUE(r.options.stabilise);
    EXPECT_FALSE(r.options.q_inductor || r.options.q_capacitor || r.options.network.q);
    EXPECT_FALSE(r.csv);
    EXPECT_TRUE(r.output.empty() && r.netlist.empty() && r.s2p.empty());
}

TEST(DesignCommandLine, EveryOption) {
    const auto p = parse_design_command_line({"--at=2", "--design=b.s2p", "--for", "gain", "--network", "tee", "--q",
                                              "3.5", "--series", "e96", "--q-inductor", "30", "--q-capacitor=200",
                                              "--margin", "0", "--stabilise", "none", "--csv", "--netlist", "x.cir",
                                              "--s2p", "x.s2p", "-ox.csv", "--from", "1GHz", "--to", "3GHz"});
    ASSERT_TRUE(p.request) << p.usage_error;
    const auto& r = *p.request;
    EXPECT_EQ(r.file, "b.s2p");
    EXPECT_DOUBLE_EQ(r.at.hz(1e9), 2e9);
    EXPECT_EQ(r.options.goal.goal, design::Goal::gain);
    EXPECT_EQ(r.options.network.network, design::Network::tee);
    EXPECT_EQ(r.options.network.q, 3.5);
    EXPECT_EQ(r.options.series, design::Series::E96);
    EXPECT_EQ(r.options.q_inductor, 30);
    EXPECT_EQ(r.options.q_capacitor, 200);
    EXPECT_EQ(r.options.margin, 0);
    EXPECT_FALSE(r.options.stabilise);
    EXPECT_TRUE(r.csv);
    EXPECT_EQ(r.netlist, "x.cir");
    EXPECT_EQ(r.s2p, "x.s2p");
    EXPECT_EQ(r.output, "x.csv");
    EXPECT_DOUBLE_EQ(r.from->hz(1), 1e9);
    EXPECT_DOUBLE_EQ(r.to->hz(1), 3e9);
    const auto m = parse_design_command_line({"--design", "a", "--at", "1", "--max-nf", "1.2", "--series", "exact"});
    ASSERT_TRUE(m.request);
    EXPECT_EQ(m.request->options.goal.goal, design::Goal::max_nf);
    EXPECT_EQ(m.request->options.goal.max_nf_db, 1.2);
    EXPECT_EQ(m.request->options.series, design::Series::exact);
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
        {"--design", "a.s2p", "--at", "1", "--netlist", "x", "--s2p", "x"},
        {"--design", "a.s2p", "--at", "1", "--at", "2"},
        {"--design", "a.s2p", "--at", "1", "--gain", "3"},
        {"--design", "a.s2p", "--at", "1", "--band", "a.s2p"},
    };
    for (const auto& args : cases) {
        const auto p = parse_design_command_line(args);
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_FALSE(p.request) << line;
        EXPECT_FALSE(p.usage_error.empty()) << line;
    }
}

TEST(DesignCommandLine, AsksForDesign) {
    EXPECT_TRUE(kestrel::band::asks_for_design({"--at", "1", "--design", "a"}));
    EXPECT_TRUE(kestrel::band::asks_for_design({"--design=a"}));
    EXPECT_FALSE(kestrel::band::asks_for_design({"--band", "a", "--csv"}));
}

}  // namespace
