// File slips at kestrel's file questions: the failure is shown on a line of
// its own and the program state stays as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../console/temp_dir.h"
#include "console/testing.h"
#include "kestrel/commands.h"
#include "kestrel/file_work.h"
#include "kestrel/menu.h"

namespace kestrel {
namespace {

const char TWO_POINTS[] =
    "! two points\r\n# GHZ S MA R 50\r\n"
    "1.0 .80 -60 5.0 120 .05 40 .60 -30\r\n2.0 .70 -100 3.5 95 .07 30 .50 -45\r\n";

State hand_device() {
    State s;
    s.S.SM[1][1] = .6f, s.S.SA[1][1] = -160, s.S.SM[2][1] = 3, s.S.SA[2][1] = 80;
    s.FILENAME = "OLD.S";
    s.info.TYPE = "OLD";
    s.info.FREQ = 2;
    s.info.FUNIT = "GHZ";
    return s;
}

void expect_same_device(const State& a, const State& b) {
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(a.S.SM[i][j], b.S.SM[i][j]);
            EXPECT_EQ(a.S.SA[i][j], b.S.SA[i][j]);
        }
    EXPECT_EQ(a.FILENAME, b.FILENAME);
    EXPECT_EQ(a.info.TYPE, b.info.TYPE);
    EXPECT_EQ(a.info.FREQ, b.info.FREQ);
    EXPECT_EQ(a.info.FUNIT, b.info.FUNIT);
}

TEST(FileSlips, FailureLineNamesTheFile) {
    EXPECT_EQ(failure_line({"File not found", "SAMPLE1.S"}), "File not found: SAMPLE1.S");
    EXPECT_EQ(failure_line({"Bad file name", ""}), "Bad file name");
}

// The menu's TOU rescans the last Touchstone file read; when that file has
// gone since, the device in force stays and the menu comes back.
TEST(FileSlips, RescanOfAFileThatHasGone) {
    halcyon_test::TempDir dir;
    dir.write("TWO.S2P", TWO_POINTS);
    State s = hand_device();
    {
        console::ScriptedSession session("TWO\n1.5\n");
        TouchstoneEntry(s);
    }
    EXPECT_EQ(s.scan.TFILE, "TWO.S2P");
    EXPECT_EQ(s.info.FREQ, 1.5f);
    s.FILENAME = "SAVED.S";  // as after a SAVE
    std::remove("TWO.S2P");
    const State before = s;
    console::ScriptedSession session("");
    find_command("TOU")->run(s);
    EXPECT_EQ(session.screen(), "File not found: TWO.S2P\n");
    expect_same_device(s, before);
}

// A SAVE whose file cannot be written leaves the description and FILENAME
// of the device in force, wherever it fails.
TEST(FileSlips, SaveThatFailsChangesNothing) {
    struct Case {
        const char* typed;
        const char* line;
    };
    const Case cases[] = {
        {"A/B\n", "Bad file name: A/B.S"},
        {"SUB\n", "Permission denied: SUB.S"},
        {"NODIR/X\n", "Bad file name: NODIR/X.S"},
    };
    for (const Case& c : cases) {
        halcyon_test::TempDir dir;
        dir.make_directory("SUB.S");
        State s = hand_device();
        const State before = s;
        console::ScriptedSession session(c.typed);
        SaveDialogue(s);
        EXPECT_NE(session.screen().find(std::string("\n") + c.line + "\n"), std::string::npos) << session.screen();
        expect_same_device(s, before);
    }
}

}  // namespace
}  // namespace kestrel
