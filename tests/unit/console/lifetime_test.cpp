// The program's lifetime: the normal end commits the files, a file that
// cannot be committed is reported, and the report drops the files.
#include "console/lifetime.h"

#include <gtest/gtest.h>

#include "console/input.h"
#include "console/output.h"
#include "console/testing.h"
#include "console/text_file.h"
#include "temp_dir.h"

namespace {

using namespace console;
using halcyon_test::TempDir;

TEST(Lifetime, ReturningBodyIsTheNormalEnd) {
    TempDir dir;
    ScriptedSession s("");
    int status = run_program("wren", [] {
        open_text_file(2, "OUT.S", Mode::writing);
        put_line(file_target(2), "kept");
        put_text(PRINTER, "started line");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.read("OUT.S"), "kept\r\n\x1a");
    EXPECT_EQ(dir.read("LPT1"), "started line");
}

TEST(Lifetime, FileThatCannotBeCommittedIsReportedOnce) {
    TempDir dir;
    for (bool by_end_program : {false, true}) {
        ScriptedSession s("", "heron");
        int status = run_program("heron", [by_end_program] {
            open_text_file(3, "/dev/full", Mode::writing);  // a device written in place: "Disk full"
            put_line(file_target(3), "lost");
            open_text_file(2, "OUT.S", Mode::writing);
            put_line(file_target(2), "complete");
            if (by_end_program) end_program();
        });
        EXPECT_EQ(status, 1);
        EXPECT_EQ(s.screen(), "\nDisk full in module heron at address /dev/full\n"
                              "Hit any key to return to system\n");
        // The other file was complete: it is not lost with the one that failed.
        EXPECT_EQ(dir.read("OUT.S"), "complete\r\n\x1a");
    }
}

TEST(Lifetime, WriteThatFailsOnTheWayIsReportedOnce) {
    TempDir dir;
    ScriptedSession s("", "plover");
    int status = run_program("plover", [] {
        open_text_file(2, "OUT.S", Mode::writing);
        put_line(file_target(2), "unfinished");
        open_text_file(3, "/dev/full", Mode::writing);
        for (int i = 0; i < 10000; ++i) put_line(file_target(3), "more than one buffer of lines");
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(s.screen(), "\nDisk full in module plover at address /dev/full\n"
                          "Hit any key to return to system\n");
    EXPECT_EQ(dir.names(), "");  // the unfinished file is dropped
}

TEST(Lifetime, ReportDropsUnfinishedFiles) {
    TempDir dir;
    dir.write("OLD.S", "old");
    ScriptedSession s("");
    int status = run_program("kestrel", [] {
        open_text_file(2, "OLD.S", Mode::writing);
        put_line(file_target(2), "new");
        run_time_error("Device I/O error", "");
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(s.screen(), "\nDevice I/O error in module kestrel at address main\n"
                          "Hit any key to return to system\n");
    EXPECT_EQ(dir.names(), "OLD.S ");
    EXPECT_EQ(dir.read("OLD.S"), "old");
}

TEST(Lifetime, RunTimeErrorReport) {
    ScriptedSession s("", "heron");
    put_text(SCREEN, "partial");
    try {
        run_time_error("Device I/O error", "LPT1");
        FAIL();
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 1);
    }
    EXPECT_EQ(s.screen(), "partial\nDevice I/O error in module heron at address LPT1\n"
                          "Hit any key to return to system\n");
}

TEST(Lifetime, RunProgramStatuses) {
    {
        ScriptedSession s("");
        EXPECT_EQ(run_program("wren", [] { put_line(SCREEN, "hello"); }), 0);
        EXPECT_EQ(s.screen(), "hello\n");
    }
    {
        ScriptedSession s("");
        EXPECT_EQ(run_program("wren", [] { end_program(); }), 0);
    }
    {
        ScriptedSession s("");
        EXPECT_EQ(run_program("wren", [] { input_number("F"); }), 1);
        EXPECT_EQ(s.screen(), "F? \nInput past end of file in module wren at address prompt_input\n"
                              "Hit any key to return to system\n");
    }
    {
        ScriptedSession s("");
        EXPECT_EQ(run_program("plover", [] { throw std::bad_alloc(); }), 1);
        EXPECT_EQ(s.screen(), "\nOut of memory in module plover at address main\n"
                              "Hit any key to return to system\n");
    }
}

}  // namespace
