// Files that are not plain files, and failures as values: nothing hangs,
// nothing is read without end, and a dialogue gets the failure to show.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/detail/session.h"
#include "console/detail/temporary_files.h"
#include "console/lifetime.h"
#include "console/output.h"
#include "console/testing.h"
#include "console/text_file.h"
#include "run_time_report.h"
#include "temp_dir.h"

namespace {

using namespace console;
using halcyon_test::TempDir;

using halcyon_test::report;

// A file of `size` bytes that takes no room on the disk.
void make_sparse(const char* name, off_t size) {
    int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

TEST(SpecialFiles, OnlyRegularFilesAreRead) {
    TempDir dir;
    ASSERT_EQ(::mkfifo("PIPE.S", 0644), 0);  // no writer: opening must not wait
    ASSERT_EQ(::symlink("/dev/zero", "ZERO.S2P"), 0);  // would never end
    dir.make_directory("SUB.S");
    make_sparse("HUGE.S", static_cast<off_t>(LONGEST_FILE) + 1);
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"PIPE.S", "Bad file mode"},
        {"pipe.s", "Bad file mode"},  // found ignoring letter case
        {"ZERO.S2P", "Bad file mode"},
        {"/dev/null", "Bad file mode"},
        {"SUB.S", "Bad file mode"},  // a folder is there, and no file
        {"HUGE.S", "File too large"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(halcyon_test::run_time_error_of([&] { open_text_file(1, c.name, Mode::reading); }), report(c.message, c.name))
            << c.name;
}

TEST(SpecialFiles, FifoWithoutReaderIsDeviceError) {
    TempDir dir;
    ASSERT_EQ(::mkfifo("LPT1", 0644), 0);
    ASSERT_EQ(::mkfifo("OUT.S", 0644), 0);
    EXPECT_EQ(halcyon_test::run_time_error_of([] { put_line(PRINTER, "HARDCOPY"); }), report("Device I/O error", "LPT1"));
    EXPECT_EQ(halcyon_test::run_time_error_of([] { open_text_file(2, "OUT.S", Mode::writing); }),
              report("Device I/O error", "OUT.S"));
}

TEST(TryOpen, OpeningFailuresComeBackAsValues) {
    TempDir dir;
    dir.make_directory("SUB");
    ASSERT_EQ(::mkfifo("PIPE.S", 0644), 0);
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
        {"SUB", Mode::writing, "Permission denied"},
        {"PIPE.S", Mode::reading, "Bad file mode"},
    };
    for (const Case& c : cases) {
        ScriptedSession s("", "kestrel");
        std::optional<FileFailure> failure = try_open_text_file(1, c.name, c.mode);
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_EQ(failure->message, c.message) << c.name;
        EXPECT_EQ(failure->name, c.name);
        EXPECT_EQ(s.screen(), "") << c.name;
        EXPECT_TRUE(detail::session().files.empty()) << c.name;
    }
    // Nothing of the failed writes is left in the folder.
    EXPECT_EQ(dir.names(), "PIPE.S SUB ");
}

TEST(TryOpen, AnOpenedFileWorksAsUsual) {
    TempDir dir;
    dir.write("GOOD.S", "1.5\r\n");
    ScriptedSession s("");
    EXPECT_FALSE(try_open_text_file(1, "good.s", Mode::reading).has_value());
    EXPECT_EQ(read_number(1), 1.5f);
    close_text_file(1);
    EXPECT_FALSE(try_open_text_file(2, "NEW.S", Mode::writing).has_value());
    put_line(file_target(2), "x");
    close_text_file(2);
    EXPECT_EQ(dir.read("NEW.S"), "x\r\n\x1a");
}

// The list the signal handlers work from.
TEST(TemporaryFiles, RemovedFromTheList) {
    TempDir dir;
    dir.write(".A.tmp", "a");
    dir.write(".B.tmp", "b");
    int a = detail::remember_temporary((dir.path() / ".A.tmp").string());
    int b = detail::remember_temporary((dir.path() / ".B.tmp").string());
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    detail::forget_temporary(b);  // committed: it must stay
    detail::remove_temporaries();
    detail::forget_temporary(a);
    EXPECT_EQ(dir.names(), ".B.tmp ");
}

}  // namespace
