// kestrel --parts-table: its table as its value, -o its only other option,
// no FILE; every misuse a usage error (exit 2) before anything is read.
#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/run.h"

namespace {

using kestrel::cli::Mode;
using kestrel::cli::parse_command_line;

std::string parts_joined(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& a : args) line += a + " ";
    return line;
}

TEST(PartsTableOption, TheTableAndItsOutput) {
    const struct {
        std::vector<std::string> args;
        const char* table;
        const char* output;
    } cases[] = {
        {{"--parts-table", "0402"}, "0402", ""},
        {{"--parts-table=0603", "-o", "t.csv"}, "0603", "t.csv"},
        {{"-ot.csv", "--parts-table", "mine.csv"}, "mine.csv", "t.csv"},
        {{"--parts-table", "0402", "--parts-table", "0603"}, "0603", ""},
    };
    for (const auto& c : cases) {
        const auto p = parse_command_line(c.args);
        ASSERT_TRUE(p.request) << parts_joined(c.args) << ": " << p.usage_error;
        EXPECT_EQ(p.request->mode, Mode::parts_table) << parts_joined(c.args);
        EXPECT_EQ(p.request->parts_table, c.table) << parts_joined(c.args);
        EXPECT_EQ(p.request->file_of("-o"), c.output) << parts_joined(c.args);
    }
}

TEST(PartsTableOption, UsageErrors) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--parts-table"}, "option '--parts-table' requires an argument"},
        {{"--parts-table="}, "option '--parts-table' needs a table: 0402, 0603 or a CSV file"},
        {{"--parts-table", "0402", "f.s2p"}, "what to do with 'f.s2p'? '--parts-table' takes no FILE"},
        {{"--parts-table", "0402", "--band", "f.s2p"}, "'--band' cannot be combined with '--parts-table'"},
        {{"--design", "f.s2p", "--parts-table", "0402"}, "'--parts-table' cannot be combined with '--design'"},
        {{"--parts-table", "0402", "--csv"}, "'--csv' goes with '--band', '--design', '--match' or '--line'"},
        {{"--parts-table", "0402", "--netlist", "a.cir"}, "'--netlist' goes with '--design' or '--match'"},
    };
    for (const auto& [args, message] : cases) {
        const auto p = parse_command_line(args);
        EXPECT_FALSE(p.request) << parts_joined(args);
        EXPECT_EQ(p.usage_error, message) << parts_joined(args);
        testing::internal::CaptureStderr();
        EXPECT_EQ(kestrel::cli::run_command_line(args), 2) << parts_joined(args);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("kestrel: ") + message + "\nTry 'kestrel --help' for more information.\n");
    }
}

}  // namespace
