// Separators, zones, column moves and line fitting on the screen, the
// printer and an output file.
#include "console/output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "console/lifetime.h"
#include "console/testing.h"
#include "console/text_file.h"
#include "temp_dir.h"

namespace {

using namespace console;

TEST(Output, NumbersAndTextsJoin) {
    ScriptedSession s("");
    put_number(SCREEN, 0.05f);
    put_number(SCREEN, -45.0f);
    put_text(SCREEN, "OHM", Sep::line_end);
    EXPECT_EQ(s.screen(), " .05 -45 OHM\n");
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

struct ZoneCase {
    int start;  // column where the item begins
    std::string item;
    std::string shown;
};

TEST(Output, Zones) {
    const ZoneCase cases[] = {
        // A zone at column 1 leaves the first zone empty.
        {1, "", blanks(14) + "X\n"},
        {1, "AB", "AB" + blanks(12) + "X\n"},
        // A zone always moves at least one column.
        {1, "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN" + blanks(14) + "X\n"},
        {15, "A", blanks(14) + "A" + blanks(13) + "X\n"},
        {43, "ABC", blanks(42) + "ABC" + blanks(11) + "X\n"},
        // The next zone would start at column 71: a line end instead.
        {57, "A", blanks(56) + "A\nX\n"},
    };
    for (const auto& c : cases) {
        ScriptedSession s("");
        put_tab(SCREEN, c.start);
        put_text(SCREEN, c.item, Sep::zone);
        put_text(SCREEN, "X", Sep::line_end);
        EXPECT_EQ(s.screen(), c.shown) << c.start << " " << c.item;
    }
}

TEST(Output, ZoneAfterNumberEndingAtColumn60MakesLineEnd) {
    ScriptedSession s("");
    put_tab(SCREEN, 56);
    put_number(SCREEN, 1.5f);  // " 1.5 " in columns 56 to 60
    EXPECT_EQ(column(SCREEN), 61);
    put_text(SCREEN, "", Sep::zone);
    EXPECT_EQ(column(SCREEN), 1);
    EXPECT_EQ(s.screen(), blanks(55) + " 1.5 \n");
}

TEST(Output, LongNumberStartsOnNextRow) {
    ScriptedSession s("");
    put_tab(SCREEN, 71);  // 10 columns remain
    put_number(SCREEN, -1.234568e-12f);  // "-1.234568E-12 " is 14 characters
    EXPECT_EQ(s.screen(), std::string(70, ' ') + "\n-1.234568E-12 ");
    EXPECT_EQ(column(SCREEN), 15);
}

TEST(Output, ItemThatFitsExactlyStaysAndNextCharacterWraps) {
    ScriptedSession s("");
    put_text(SCREEN, std::string(76, 'a'));
    put_text(SCREEN, "bcde");  // exactly the room left: columns 77 to 80
    EXPECT_EQ(column(SCREEN), 81);
    put_text(SCREEN, "", Sep::line_end);  // 80 characters then a line end: one line end
    put_text(SCREEN, std::string(85, 'x'), Sep::line_end);  // longer than a line: wraps
    EXPECT_EQ(s.screen(), std::string(76, 'a') + "bcde\n" + std::string(80, 'x') + "\nxxxxx\n");
}

struct TabCase {
    int before;  // characters printed first
    int column;
    int after;   // column reached
    bool line_end;
};

TEST(Output, ColumnMoves) {
    const TabCase cases[] = {
        {0, 7, 7, false},  {6, 7, 7, false}, {10, 7, 7, true},  {0, 1, 1, false},
        {5, 1, 1, true},   {0, 81, 1, false}, {0, 87, 7, false}, {0, 33, 33, false},
        {20, 21, 21, false}, {0, 0, 80, false},
    };
    for (const auto& c : cases) {
        ScriptedSession s("");
        put_text(SCREEN, std::string(static_cast<std::size_t>(c.before), 'z'));
        put_tab(SCREEN, c.column);
        EXPECT_EQ(column(SCREEN), c.after) << c.before << " " << c.column;
        EXPECT_EQ(s.screen().find('\n') != std::string::npos, c.line_end) << c.before << " " << c.column;
    }
}

TEST(Output, PictureIsNotFittedButWraps) {
    ScriptedSession s("");
    put_tab(SCREEN, 75);
    put_picture(SCREEN, "####.##", {1.5f}, Sep::line_end);
    EXPECT_EQ(s.screen(), std::string(74, ' ') + "   1.5\n0\n");
}

TEST(Output, ClearScreenOnAPipe) {
    ScriptedSession s("");
    clear_screen();  // nothing written yet: nothing to clear
    put_text(SCREEN, "AB");
    clear_screen();
    EXPECT_EQ(column(SCREEN), 1);
    clear_screen();  // empty again
    put_text(SCREEN, "C", Sep::line_end);
    EXPECT_EQ(s.screen(), "AB\fC\n");
}

TEST(Output, PrinterLinesEndWithCarriageReturnAndAccumulate) {
    halcyon_test::TempDir dir;
    {
        ScriptedSession s("");
        put_text(PRINTER, "GAIN", Sep::zone);
        put_number(PRINTER, 12.5f, Sep::line_end);
        put_text(PRINTER, std::string(81, 'p'), Sep::line_end);
        EXPECT_EQ(s.screen(), "");
        EXPECT_EQ(column(PRINTER), 1);
    }
    {
        ScriptedSession s("");
        put_line(PRINTER, "AGAIN");
    }
    EXPECT_EQ(dir.read("LPT1"), "GAIN" + blanks(10) + " 12.5 \r\n" + std::string(80, 'p') + "\r\np\r\nAGAIN\r\n");
}

TEST(Output, PrinterThatCannotBeOpenedIsDeviceIOError) {
    halcyon_test::TempDir dir;
    dir.make_directory("LPT1");
    ScriptedSession s("", "kestrel");
    try {
        put_text(PRINTER, "X", Sep::line_end);
        FAIL() << "no run-time error";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 1);
    }
    EXPECT_EQ(s.screen(),
              "\nDevice I/O error in module kestrel at address LPT1\nHit any key to return to system\n");
}

TEST(Output, OutputFileZonesNeverBreak) {
    halcyon_test::TempDir dir;
    {
        ScriptedSession s("");
        open_text_file(2, "Z.TXT", Mode::writing);
        put_number(file_target(2), 1.25f, Sep::zone);  // " 1.25 " then to column 15
        put_text(file_target(2), "A", Sep::line_end);
        put_tab(file_target(2), 60);
        put_text(file_target(2), "B", Sep::zone);  // zone 71 is padded to in a file
        put_text(file_target(2), std::string(90, 'w'), Sep::zone);
        put_text(file_target(2), "C", Sep::line_end);
        close_text_file(2);
    }
    std::string line2 = std::string(59, ' ') + "B" + std::string(10, ' ') + std::string(90, 'w');
    line2 += std::string(168 - line2.size(), ' ') + "C";
    EXPECT_EQ(dir.read("Z.TXT"), " 1.25 " + blanks(8) + "A\r\n" + line2 + "\r\n\x1a");
}

TEST(Output, OutputFileZoneAfterFourCharacterNumber) {
    halcyon_test::TempDir dir;
    {
        ScriptedSession s("");
        open_text_file(2, "N.TXT", Mode::writing);
        put_number(file_target(2), 12.0f, Sep::zone);  // " 12 "
        put_text(file_target(2), "X", Sep::line_end);
        close_text_file(2);
    }
    EXPECT_EQ(dir.read("N.TXT"), " 12 " + blanks(10) + "X\r\n\x1a");
}

}  // namespace
