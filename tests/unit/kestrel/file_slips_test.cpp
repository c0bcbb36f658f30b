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
    s.device.two_port.S(1, 1).mag = .6f, s.device.two_port.S(1, 1).ang = -160;
    s.device.two_port.S(2, 1).mag = 3, s.device.two_port.S(2, 1).ang = 80;
    s.device.FILENAME = "OLD.S";
    s.device.info.TYPE = "OLD";
    s.device.info.FREQ = 2;
    s.device.info.FUNIT = "GHZ";
    return s;
}

// The device as a whole: two-port data, description and file name.
void expect_same_device(const State& a, const State& b) { EXPECT_TRUE(a.device == b.device); }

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
    EXPECT_EQ(s.TFILE, "TWO.S2P");
    EXPECT_EQ(s.device.info.FREQ, 1.5f);
    s.device.FILENAME = "SAVED.S";  // as after a SAVE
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
