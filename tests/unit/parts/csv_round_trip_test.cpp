// A parts table written as CSV reads back to the same table, and the text
// written again is the same text: the generic tables, and a user's table
// with the fields that need quoting, files, tolerances of every form and
// model figures left out.
#include <gtest/gtest.h>

#include "parts/csv.h"
#include "parts/generic.h"

namespace {

using parts::Kind;

void expect_round_trip(const parts::PartsTable& table, const char* what) {
    const std::string text = parts::parts_csv(table);
    const parts::CsvRead read = parts::read_parts_csv(text);
    ASSERT_TRUE(read.table) << what << ":" << read.line << ": " << read.error;
    EXPECT_TRUE(*read.table == table) << what;
    EXPECT_EQ(parts::parts_csv(*read.table), text) << what;
}

TEST(PartsCsv, GenericTablesReadBack) {
    for (std::string_view name : parts::generic_table_names()) {
        const auto table = parts::generic_table(name);
        ASSERT_TRUE(table) << name;
        expect_round_trip(*table, std::string(name).c_str());
    }
    EXPECT_FALSE(parts::generic_table("0805"));
}

TEST(PartsCsv, UserTableReadsBack) {
    parts::PartsTable t;
    t.parts = {
        {Kind::C, 0.3e-12, "0402", {0.05, false, -12}, "GJM1555C1HR30WB01", "caps/0R3.s2p", {0.38e-9, 0.31, {}, {}, {}}},
        {Kind::C, 1.0000000000000002e-12, "0201", {0.1, false, -12}, "a, \"quoted\" one", " lead space.s2p", {}},
        {Kind::L, 3.3e-9, "0402", {0.1, false, -9}, "", "", {{}, {}, 0.09e-12, 55.5, 1.8e9}},
        {Kind::L, 56e-9, "0603", {2, true, 0}, "", "l.s2p", {}},
        {Kind::R, 4.7e3, "0402", {0.5, false, 0}, "", "", {0.3e-9, {}, 0.0, {}, {}}},
        {Kind::R, 33, "0402", {1, true, 0}, "R33", "", {0.0, {}, 25e-15, {}, {}}},
        {Kind::C, 1e-6, "0805", {10, true, 0}, "", "", {1e-9, 0.005, {}, {}, {}}},
    };
    expect_round_trip(t, "user table");
    EXPECT_DOUBLE_EQ(t.parts[0].tolerance.deviation(t.parts[0].value), 0.05e-12);
    EXPECT_DOUBLE_EQ(t.parts[3].tolerance.deviation(t.parts[3].value), 1.12e-9);
}

// A table as a user may write it: columns in another order, a column of
// their own, spaces around fields, CR LF line ends, blank lines, the byte
// order mark a spreadsheet puts first.
TEST(PartsCsv, ReaderTakesATableAsUsersWriteIt) {
    const char* text =
        "\xEF\xBB\xBFnotes, file, q_at, q, cp, esr, esl, part_number, tolerance, package, value, kind\r\n"
        "\r\n"
        "dc block, , , , , 0.1 , 4e-10, GRM1555C1H101, 5%, 0402, 1e-10, C\r\n"
        "\"feed, input\",feed.s2p,,,,,,,0.3 nH,0402,2.2e-8,L\n"
        "  \n";
    const parts::CsvRead read = parts::read_parts_csv(text);
    ASSERT_TRUE(read.table) << read.line << ": " << read.error;
    ASSERT_EQ(read.table->parts.size(), 2u);
    const parts::Part& c = read.table->parts[0];
    EXPECT_EQ(c.kind, Kind::C);
    EXPECT_EQ(c.value, 1e-10);
    EXPECT_EQ(c.part_number, "GRM1555C1H101");
    EXPECT_EQ(c.model.esl, 4e-10);
    EXPECT_EQ(c.model.esr, 0.1);
    EXPECT_FALSE(c.model.cp);
    const parts::Part& l = read.table->parts[1];
    EXPECT_EQ(l.file, "feed.s2p");
    EXPECT_EQ(l.tolerance, (parts::Tolerance{0.3, false, -9}));
    EXPECT_EQ(parts::parts_csv(*read.table),
              std::string(parts::CSV_HEADER) + "\nC,1e-10,0402,5%,GRM1555C1H101,,4e-10,0.1,,,\nL,2.2e-08,0402,0.3nH,,feed.s2p,,,,,\n");
}

}  // namespace
