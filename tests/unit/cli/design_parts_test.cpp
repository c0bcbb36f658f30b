// kestrel --design --parts: what the option sets, a user's table read by
// the run (a copy of a generic table gives the same design as the table
// itself), the bill of materials, and a table the design cannot use.
#include <gtest/gtest.h>

#include <string>

#include "../console/temp_dir.h"
#include "cli/command_line.h"
#include "cli/run.h"
#include "parts/csv.h"
#include "parts/generic.h"

namespace {

using kestrel::cli::parse_command_line;

const std::string FIXTURE = HALCYON_SOURCE_DIR "/tests/fixtures/touchstone/BFU520_05V0_010mA_NF_SP.s2p";

TEST(DesignParts, WhatTheOptionSets) {
    const auto ideal = parse_command_line({"--design", "a.s2p", "--at", "1", "--tolerance"});
    ASSERT_TRUE(ideal.request) << ideal.usage_error;
    EXPECT_EQ(ideal.request->design.parts_name, "ideal");
    EXPECT_FALSE(ideal.request->design.table);
    EXPECT_FALSE(ideal.request->tolerance->as_sold);
    const auto generic = parse_command_line({"--design", "a.s2p", "--at", "1", "--parts", "0603", "--tolerance"});
    ASSERT_TRUE(generic.request) << generic.usage_error;
    ASSERT_TRUE(generic.request->design.table);
    EXPECT_EQ(*generic.request->design.table, *parts::generic_table("0603"));
    EXPECT_TRUE(generic.request->tolerance->as_sold);
    EXPECT_FALSE(generic.request->design.series_given);
    // A user's table is read by the run; the last --parts wins.
    const auto mine = parse_command_line(
        {"--design", "a.s2p", "--at", "1", "--parts", "0402", "--parts=mine.csv", "--series", "E12", "--bom", "b.csv"});
    ASSERT_TRUE(mine.request) << mine.usage_error;
    EXPECT_EQ(mine.request->design.parts_name, "mine.csv");
    EXPECT_FALSE(mine.request->design.table);
    EXPECT_TRUE(mine.request->design.series_given);
    EXPECT_EQ(mine.request->file_of("--bom"), "b.csv");
    const auto empty = parse_command_line({"--design", "a.s2p", "--at", "1", "--parts="});
    EXPECT_EQ(empty.usage_error, "option '--parts' needs parts: ideal, 0402, 0603 or a CSV file");
    const auto band = parse_command_line({"--band", "a.s2p", "--parts", "0402"});
    EXPECT_EQ(band.usage_error, "'--parts' goes with '--design' only");
}

TEST(DesignParts, AUsersCopyOfATableDesignsAsTheTable) {
    halcyon_test::TempDir dir;
    dir.write("mine.csv", parts::parts_csv(*parts::generic_table("0402")));
    const std::vector<std::string> common = {"--design", FIXTURE, "--at", "915MHz", "--tolerance", "50"};
    auto run = [&](const std::string& parts, const std::string& name) {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--parts", parts, "-o", name + ".txt", "--bom", name + "-bom.csv"});
        return kestrel::cli::run_command_line(args);
    };
    ASSERT_EQ(run("0402", "generic"), 0);
    ASSERT_EQ(run("mine.csv", "mine"), 0);
    std::string report = dir.read("mine.txt");
    for (std::size_t at; (at = report.find("mine.csv")) != std::string::npos;) report.replace(at, 8, "0402");
    EXPECT_EQ(report, dir.read("generic.txt"));
    EXPECT_NE(report.find("PARTS: 0402, EACH WITH ITS MODEL"), std::string::npos);
    EXPECT_NE(report.find("EACH PART WITHIN ITS TOLERANCE AS SOLD"), std::string::npos);
    EXPECT_EQ(dir.read("mine-bom.csv"), dir.read("generic-bom.csv"));
    EXPECT_EQ(dir.read("mine-bom.csv").rfind("ref,kind,value,package,tolerance,function,part_number\nC1,C,", 0), 0u);
}

TEST(DesignParts, ATableTheDesignCannotUse) {
    halcyon_test::TempDir dir;
    dir.write("measured.csv", std::string(parts::CSV_HEADER) + "\nC,1e-12,0402,0.05pF,,c1p.s2p,,,,,\n");
    dir.write("broken.csv", "kind,value\nC,1e-12\n");
    const std::pair<const char*, const char*> cases[] = {
        {"measured.csv", "measured.csv:2: a part known by a measured file: --design uses only parts of a model"},
        {"broken.csv", "broken.csv:"},
        {"absent.csv", "absent.csv: "},
    };
    for (const auto& [table, message] : cases) {
        SCOPED_TRACE(table);
        testing::internal::CaptureStderr();
        EXPECT_EQ(kestrel::cli::run_command_line({"--design", FIXTURE, "--at", "915MHz", "--parts", table}), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind(std::string("kestrel: ") + message, 0), 0u) << err;
    }
}

}  // namespace
