// Text files by slot: records, reading back, line ends, names, failures.
#include "console/text_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/lifetime.h"
#include "console/number_text.h"
#include "console/detail/file_slot.h"
#include "console/detail/session.h"
#include "console/detail/file_names.h"
#include "console/testing.h"
#include "run_time_report.h"
#include "temp_dir.h"

namespace {

using namespace console;
using halcyon_test::TempDir;

using halcyon_test::report;
using halcyon_test::run_time_error_of;

TEST(TextFile, RecordLayout) {
    TempDir dir;
    {
        ScriptedSession s("");
        open_text_file(2, "DEV.S", Mode::writing);
        write_record(2, {std::string("PNP-1"), 2.5f, -3.0f});
        write_record(2, {0.05f, std::string("say \"hi\""), 12345678.0f});
        put_text(file_target(2), "free text", Sep::line_end);
        close_text_file(2);
    }
    EXPECT_EQ(dir.read("DEV.S"), "\"PNP-1\",2.5,-3\r\n.05,\"say \"hi\"\",1.234568E+07\r\nfree text\r\n\x1a");
}

TEST(TextFile, RoundTrip) {
    TempDir dir;
    const float numbers[] = {0.0f, -0.5f, 1.0f / 3.0f, 123.456f, 1e-8f, -4.5e20f, 1234567.0f, 50.0f};
    ScriptedSession s("");
    open_text_file(2, "RT.S", Mode::writing);
    for (float v : numbers) write_record(2, {std::string("T X"), v, std::string("")});
    close_text_file(2);
    open_text_file(1, "RT.S", Mode::reading);
    for (float v : numbers) {
        auto values = read_fields(1, {Kind::text, Kind::number, Kind::text});
        EXPECT_EQ(std::get<std::string>(values[0]), "T X");
        // Seven significant digits survive: the number text of both agrees.
        EXPECT_EQ(number_text(std::get<float>(values[1])), number_text(v));
        EXPECT_EQ(std::get<std::string>(values[2]), "");
    }
    EXPECT_TRUE(file_at_end(1));
    close_text_file(1);
}

TEST(TextFile, LineFeedAloneEndsALine) {
    TempDir dir;
    dir.write("UNIX.S", "BFP640\n2.4,GHZ\nlast line\n");
    ScriptedSession s("");
    open_text_file(1, "UNIX.S", Mode::reading);
    EXPECT_EQ(read_line(1), "BFP640");
    auto v = read_fields(1, {Kind::number, Kind::text});
    EXPECT_EQ(std::get<float>(v[0]), 2.4f);
    EXPECT_EQ(std::get<std::string>(v[1]), "GHZ");
    EXPECT_FALSE(file_at_end(1));
    EXPECT_EQ(read_line(1), "last line");
    EXPECT_TRUE(file_at_end(1));
    close_text_file(1);
}

TEST(TextFile, ReadingPastTheEnd) {
    TempDir dir;
    dir.write("BFP640.S", "\"BFP640\",1\r\n\x1a");
    std::string screen = run_time_error_of([] {
        open_text_file(1, "BFP640.S", Mode::reading);
        read_fields(1, {Kind::text, Kind::number});
        read_number(1);
    });
    EXPECT_EQ(screen, report("Input past end of file", "BFP640.S"));
}

TEST(TextFile, NameDifferingInCaseIsFound) {
    TempDir dir;
    dir.write("bfp640.s2p", "low\r\n");
    ScriptedSession s("");
    open_text_file(1, "BFP640.S2P", Mode::reading);
    EXPECT_EQ(read_line(1), "low");
    close_text_file(1);
    // The exact name wins over one differing in case.
    dir.write("BFP640.S2P", "exact\r\n");
    open_text_file(1, "BFP640.S2P", Mode::reading);
    EXPECT_EQ(read_line(1), "exact");
    close_text_file(1);
}

TEST(TextFile, OpeningFailures) {
    TempDir dir;
    dir.make_directory("SUB");
    dir.write("BAD.S", "abc\r\n");
    struct Case {
        std::string name;
        Mode mode;
        std::string message;
    };
    const Case cases[] = {
        {"MISSING.S", Mode::reading, "File not found"},
        {"NODIR/X.S", Mode::reading, "Path not found"},
        {"NODIR/X.S", Mode::writing, "Path not found"},
        {"", Mode::reading, "Bad file name"},
        {"", Mode::writing, "Bad file name"},
        {"SUB/", Mode::writing, "Bad file name"},
        {std::string(300, 'n'), Mode::reading, "Bad file name"},
        {std::string(300, 'n'), Mode::writing, "Bad file name"},
        {"SUB", Mode::writing, "Permission denied"},
        {"BAD.S/X", Mode::reading, "Path not found"},
    };
    for (const Case& c : cases) {
        std::string screen = run_time_error_of([&] { open_text_file(1, c.name, c.mode); });
        // A long name wraps at column 80 like all screen output.
        // A report always names a place: an empty name is the program's.
        std::string expected = report(c.message, c.name.empty() ? "main" : c.name);
        std::erase(screen, '\n');
        std::erase(expected, '\n');
        EXPECT_EQ(screen, expected) << c.name;
    }
    EXPECT_EQ(run_time_error_of([] {
                  open_text_file(1, "BAD.S", Mode::reading);
                  read_number(1);
              }),
              report("Device I/O error", "BAD.S"));
    dir.write("BIG.S", "1E40\r\n");
    EXPECT_EQ(run_time_error_of([] {
                  open_text_file(1, "BIG.S", Mode::reading);
                  read_number(1);
              }),
              report("Overflow", "BIG.S"));
}

TEST(TextFile, WritingReplacesOnlyAtClose) {
    TempDir dir;
    dir.write("DEV.S", "old\r\n");
    ScriptedSession s("");
    open_text_file(2, "DEV.S", Mode::writing);
    write_record(2, {std::string("new")});
    EXPECT_EQ(dir.read("DEV.S"), "old\r\n");
    close_text_file(2);
    EXPECT_EQ(dir.read("DEV.S"), "\"new\"\r\n\x1a");
    EXPECT_EQ(dir.names(), "DEV.S ");  // no temporary file left behind
}

TEST(TextFile, RunTimeErrorDropsUnfinishedOutput) {
    TempDir dir;
    dir.write("DEV.S", "old\r\n");
    run_time_error_of([] {
        open_text_file(2, "DEV.S", Mode::writing);
        write_record(2, {std::string("half")});
        input_text("NEVER ANSWERED");
    });
    EXPECT_EQ(dir.read("DEV.S"), "old\r\n");
    EXPECT_EQ(dir.names(), "DEV.S ");
}

TEST(TextFile, EndProgramClosesOutputFiles) {
    TempDir dir;
    ScriptedSession s("");
    open_text_file(2, "DONE.S", Mode::writing);
    write_record(2, {1.0f});
    EXPECT_THROW(end_program(), ProgramExit);
    EXPECT_EQ(dir.read("DONE.S"), "1\r\n\x1a");
}

// A tiny file system of its own, where the machine lets a test mount one.
class SmallDisk {
public:
    SmallDisk(const TempDir& dir) : path_((dir.path() / "disk").string()) {
        std::filesystem::create_directory(path_);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool make_read_only() {
        return ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }

private:
    std::string path_;
    bool mounted_ = false;
};

TEST(TextFile, FullDiskKeepsTheOldFile) {
    TempDir dir;
    SmallDisk disk(dir);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
    dir.write("disk/DEV.S", "old\r\n");
    std::string screen = run_time_error_of([] {
        open_text_file(2, "disk/DEV.S", Mode::writing);
        for (int i = 0; i < 20000; ++i) write_record(2, {std::string("a record of some length"), 1.5f});
        close_text_file(2);
    });
    EXPECT_EQ(screen, report("Disk full", "disk/DEV.S"));
    EXPECT_EQ(dir.read("disk/DEV.S"), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "disk"),
                            std::filesystem::directory_iterator{}),
              1);
}

TEST(TextFile, ReadOnlyDiskIsPermissionDenied) {
    TempDir dir;
    SmallDisk disk(dir);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
    dir.write("disk/DEV.S", "old\r\n");
    if (!disk.make_read_only()) GTEST_SKIP() << "cannot make the file system read-only";
    std::string screen = run_time_error_of([] { open_text_file(2, "disk/DEV.S", Mode::writing); });
    EXPECT_EQ(screen, report("Permission denied", "disk/DEV.S"));
    EXPECT_EQ(dir.read("disk/DEV.S"), "old\r\n");
}

TEST(TextFile, ReadOnlyFileIsPermissionDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not stop the superuser";
    TempDir dir;
    dir.write("DEV.S", "old\r\n");
    std::filesystem::permissions(dir.path() / "DEV.S", std::filesystem::perms::owner_read);
    std::string screen = run_time_error_of([] { open_text_file(2, "DEV.S", Mode::writing); });
    EXPECT_EQ(screen, report("Permission denied", "DEV.S"));
    EXPECT_EQ(dir.read("DEV.S"), "old\r\n");
}


TEST(TextFile, DeviceIsWrittenInPlace) {
    TempDir dir;
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    std::string screen = run_time_error_of([] {
        open_text_file(2, "/dev/full", Mode::writing);
        write_record(2, {1.0f});
        close_text_file(2);
    });
    EXPECT_EQ(screen, report("Disk full", "/dev/full"));
    struct stat st{};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));  // still the device, not a file put in its place
    ScriptedSession s("");
    open_text_file(2, "/dev/null", Mode::writing);
    write_record(2, {1.0f});
    close_text_file(2);
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(TextFile, LinkStaysALink) {
    TempDir dir;
    dir.make_directory("real");
    dir.write("real/DEV.S", "old\r\n");
    std::filesystem::create_symlink("real/DEV.S", dir.path() / "DEV.S");
    ScriptedSession s("");
    open_text_file(2, "DEV.S", Mode::writing);
    write_record(2, {std::string("new")});
    close_text_file(2);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "DEV.S"));
    EXPECT_EQ(dir.read("real/DEV.S"), "\"new\"\r\n\x1a");
    EXPECT_EQ(dir.names(), "DEV.S real ");
}

TEST(TextFile, ErrorMessages) {
    using console::detail::file_error_message;
    struct Case {
        int error;
        Mode mode;
        const char* message;
    };
    const Case cases[] = {
        {ENOENT, Mode::reading, "File not found"},   {ENOENT, Mode::writing, "Path not found"},
        {ENOTDIR, Mode::reading, "Path not found"},  {ENAMETOOLONG, Mode::writing, "Bad file name"},
        {EACCES, Mode::writing, "Permission denied"}, {EPERM, Mode::reading, "Permission denied"},
        {EROFS, Mode::writing, "Permission denied"}, {ENOSPC, Mode::writing, "Disk full"},
        {EDQUOT, Mode::writing, "Disk full"},        {EIO, Mode::writing, "Device I/O error"},
        {EIO, Mode::reading, "Device I/O error"},    {ENOMEDIUM, Mode::reading, "Disk not ready"},
    };
    for (const Case& c : cases) EXPECT_STREQ(file_error_message(c.error, c.mode), c.message) << c.error;
}

}  // namespace

namespace {

using console::FileFailure;

struct Slip {
    const char* what;
    std::function<void()> work;
    std::string message, name;
};

}  // namespace

// Inside attempt_file_work every file failure is a value and the program
// goes on; the same failures outside it end the program (above).
TEST(FileAttempt, FailuresComeBackAsValues) {
    TempDir dir;
    dir.write("BAD.S", "abc\r\n");
    dir.write("CUT.S", "1 2\r\n");
    dir.make_directory("SUB");
    const Slip slips[] = {
        {"missing file", [] { open_text_file(1, "MISSING.S", Mode::reading); }, "File not found", "MISSING.S"},
        {"empty name", [] { open_text_file(1, "", Mode::reading); }, "Bad file name", ""},
        {"directory", [] { open_text_file(2, "SUB", Mode::writing); }, "Permission denied", "SUB"},
        {"no folder", [] { open_text_file(2, "NODIR/X.S", Mode::writing); }, "Path not found", "NODIR/X.S"},
        {"bad number", [] { open_text_file(1, "BAD.S", Mode::reading); read_number(1); },
         "Device I/O error", "BAD.S"},
        {"past end", [] { open_text_file(1, "CUT.S", Mode::reading); for (;;) read_number(1); },
         "Input past end of file", "CUT.S"},
        {"no match", [] { list_files("*.XYZ"); }, "File not found", "*.XYZ"},
        {"own failure", [] { file_failure("Not a number (Touchstone file, line 4)", "T.S2P"); },
         "Not a number (Touchstone file, line 4)", "T.S2P"},
    };
    for (const Slip& slip : slips) {
        ScriptedSession s("");
        const std::optional<FileFailure> failure = attempt_file_work(slip.work);
        ASSERT_TRUE(failure.has_value()) << slip.what;
        EXPECT_EQ(failure->message, slip.message) << slip.what;
        EXPECT_EQ(failure->name, slip.name) << slip.what;
        EXPECT_EQ(s.screen(), "") << slip.what;
        // The slot the failed work opened is closed again.
        EXPECT_TRUE(detail::session().files.empty()) << slip.what;
    }
}

TEST(FileAttempt, WorkThatSucceedsGivesNoValue) {
    TempDir dir;
    dir.write("GOOD.S", "1\r\n");
    ScriptedSession s("");
    float value = 0;
    EXPECT_FALSE(attempt_file_work([&] {
        open_text_file(1, "GOOD.S", Mode::reading);
        value = read_number(1);
        close_text_file(1);
    }));
    EXPECT_EQ(value, 1.0f);
}

TEST(FileAttempt, FailedWriteLeavesTheOldFile) {
    TempDir dir;
    dir.write("OLD.S", "old\r\n\x1a");
    ScriptedSession s("");
    const auto failure = attempt_file_work([] {
        open_text_file(2, "OLD.S", Mode::writing);
        put_text(file_target(2), "new", Sep::line_end);
        file_failure("Disk full", "OLD.S");
    });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(dir.read("OLD.S"), "old\r\n\x1a");
    // Nor is its temporary file left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

// Input that ends at a prompt is no file failure: it still ends the program.
TEST(FileAttempt, EndOfInputStillEndsTheProgram) {
    TempDir dir;
    const std::string screen = run_time_error_of([] {
        attempt_file_work([] { input_text("NAME"); });
    });
    EXPECT_NE(screen.find("Input past end of file in module kestrel at address prompt_input"), std::string::npos);
}
