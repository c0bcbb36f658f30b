// The options of a design's series feedback: what they set, the automatic
// choice that a return-loss target brings, and their usage errors.
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace {

using kestrel::cli::parse_command_line;

TEST(FeedbackCommandLine, WhatEachSets) {
    struct Case {
        std::vector<std::string> extra;
        design::FeedbackMode mode;
        double henries;
        std::optional<double> irl, orl;
    } cases[] = {
        {{}, design::FeedbackMode::none, 0, {}, {}},
        {{"--degeneration", "0.8nH"}, design::FeedbackMode::value, 0.8e-9, {}, {}},
        {{"--degeneration=800ph"}, design::FeedbackMode::value, 800e-12, {}, {}},
        {{"--degeneration", "1.2N"}, design::FeedbackMode::value, 1.2e-9, {}, {}},
        {{"--degeneration", "1e-9H"}, design::FeedbackMode::value, 1e-9, {}, {}},
        {{"--degeneration", "2e-9"}, design::FeedbackMode::value, 2e-9, {}, {}},
        {{"--degeneration", "0nH"}, design::FeedbackMode::none, 0, {}, {}},
        {{"--degeneration", "auto"}, design::FeedbackMode::automatic, 0, {}, {}},
        // A target alone: the automatic choice.
        {{"--min-irl", "10"}, design::FeedbackMode::automatic, 0, 10.0, {}},
        {{"--min-orl=12.5"}, design::FeedbackMode::automatic, 0, {}, 12.5},
        {{"--min-irl", "10", "--degeneration", "none"}, design::FeedbackMode::none, 0, 10.0, {}},
        {{"--degeneration", "1nH", "--min-irl", "10", "--min-orl", "9"}, design::FeedbackMode::value, 1e-9, 10.0, 9.0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--design", "a.s2p", "--at", "1"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const auto p = parse_command_line(args);
        const std::string line = c.extra.empty() ? "" : c.extra[0];
        ASSERT_TRUE(p.request) << line << ": " << p.usage_error;
        const design::FeedbackChoice& f = p.request->design.feedback;
        EXPECT_EQ(f.mode, c.mode) << line;
        EXPECT_DOUBLE_EQ(f.henries, c.henries) << line;
        EXPECT_EQ(f.min_irl_db, c.irl) << line;
        EXPECT_EQ(f.min_orl_db, c.orl) << line;
    }
}

TEST(FeedbackCommandLine, UsageErrors) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--degeneration", "big"},
         "invalid argument 'big' for '--degeneration' (auto, none or an inductance below 1 uH such as 0.8nH)"},
        {{"--degeneration", "-1nH"},
         "invalid argument '-1nH' for '--degeneration' (auto, none or an inductance below 1 uH such as 0.8nH)"},
        {{"--degeneration", "1uH"},
         "invalid argument '1uH' for '--degeneration' (auto, none or an inductance below 1 uH such as 0.8nH)"},
        {{"--degeneration", "3xH"},
         "invalid argument '3xH' for '--degeneration' (auto, none or an inductance below 1 uH such as 0.8nH)"},
        {{"--min-irl", "0"}, "invalid argument '0' for '--min-irl' (a return loss in dB, above 0)"},
        {{"--min-orl", "nan"}, "invalid argument 'nan' for '--min-orl' (a return loss in dB, above 0)"},
    };
    for (const auto& [extra, message] : cases) {
        std::vector<std::string> args = {"--design", "a.s2p", "--at", "1"};
        args.insert(args.end(), extra.begin(), extra.end());
        const auto p = parse_command_line(args);
        EXPECT_FALSE(p.request) << extra[1];
        EXPECT_EQ(p.usage_error, message);
    }
    EXPECT_FALSE(parse_command_line({"--band", "a.s2p", "--min-irl", "10"}).request);
}

}  // namespace
