// A design's networks of microstrip on the command line: --network stub on
// --substrate with --line-z0, and the usage errors, refused at the parse;
// a board too thin for the line asked for, refused by the design.
#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/run.h"

namespace {

using kestrel::cli::parse_command_line;

TEST(LineNetworkCommandLine, StubNetworkOnASubstrate) {
    const auto p = parse_command_line({"--design", "a.s2p", "--at", "10GHz", "--network", "stub", "--substrate",
                                       "er=3.66,h=0.508mm,t=35um,tand=0.0037,rho=1.72e-8,rough=0um", "--line-z0", "60,35"});
    ASSERT_TRUE(p.request) << p.usage_error;
    const auto& n = p.request->design.network;
    EXPECT_EQ(n.network, design::Network::stub);
    ASSERT_TRUE(n.substrate);
    EXPECT_DOUBLE_EQ(n.substrate->h, 0.508e-3);
    EXPECT_EQ(n.line_z0, 60);
    EXPECT_EQ(n.stub_z0, 35);
    // One impedance: the line's; the stub keeps 50 ohms.
    const auto one = parse_command_line({"--design", "a.s2p", "--at", "10GHz", "--network", "stub", "--substrate",
                                         "fr4", "--line-z0", "70"});
    ASSERT_TRUE(one.request) << one.usage_error;
    EXPECT_EQ(one.request->design.network.line_z0, 70);
    EXPECT_EQ(one.request->design.network.stub_z0, 50);
}

TEST(LineNetworkCommandLine, UsageErrors) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--design", "a.s2p", "--at", "1GHz", "--network", "stub"}, "'--network stub' needs '--substrate'"},
        {{"--design", "a.s2p", "--at", "1GHz", "--substrate", "fr4"},
         "'--substrate' and '--line-z0' go with '--network stub' or '--network line-l'"},
        {{"--design", "a.s2p", "--at", "1GHz", "--network", "pi", "--line-z0", "50"},
         "'--substrate' and '--line-z0' go with '--network stub' or '--network line-l'"},
        {{"--design", "a.s2p", "--at", "1GHz", "--network", "stub", "--substrate", "fr4", "--q", "2"},
         "'--q' goes with '--network pi' or '--network tee'"},
        {{"--design", "a.s2p", "--at", "1GHz", "--network", "stub", "--substrate", "fr4", "--line-z0", "50,"},
         "invalid impedance for '--line-z0': '50,' (ohms above 0: Z1 or Z1,Z2)"},
        {{"--design", "a.s2p", "--at", "1GHz", "--network", "stub", "--substrate", "fr4", "--line-z0", "-5"},
         "invalid impedance for '--line-z0': '-5' (ohms above 0: Z1 or Z1,Z2)"},
        {{"--band", "a.s2p", "--line-z0", "50"}, "'--line-z0' goes with '--design' only"},
    };
    for (const auto& [args, message] : cases) {
        const auto p = parse_command_line(args);
        EXPECT_FALSE(p.request) << args[5];
        EXPECT_EQ(p.usage_error, message);
    }
}

// 10 ohms on 0.508 mm is a strip wider than five heights.
TEST(LineNetworkCommandLine, LineTooWideForTheBoard) {
    const std::vector<std::string> args = {
        "--design", HALCYON_SOURCE_DIR "/tests/fixtures/touchstone/VMMK1218_2V20mA.s2p", "--at", "10GHz", "--network",
        "stub", "--substrate", "er=3.66,h=0.508mm,t=35um,tand=0.0037,rho=1.72e-8,rough=0um", "--line-z0", "10"};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = kestrel::cli::run_command_line(args);
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_NE(err.find("a line of 10 ohms is 8.9"), std::string::npos) << err;
    EXPECT_NE(err.find("outside 0.1 mm to 5 heights (2.540 mm) on this board"), std::string::npos) << err;
}

}  // namespace
