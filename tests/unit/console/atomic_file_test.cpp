// The console's atomic file: the target replaced only at the commit, the
// temporary file beside it and gone after a failure or a discard, and what
// a target that is not a regular file gets.
#include "console/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "console/file_bytes.h"
#include "temp_dir.h"

namespace {

using console::AtomicFile;
using halcyon_test::TempDir;

TEST(AtomicFile, ReplacesTheTargetOnlyAtTheCommit) {
    TempDir dir;
    dir.write("out.csv", "old\n");
    AtomicFile file;
    ASSERT_EQ(file.open("out.csv", AtomicFile::Others::refused), 0);
    // Large enough to reach the disk before the commit.
    const std::string big(200000, 'x');
    EXPECT_EQ(file.write(big), 0);
    EXPECT_EQ(dir.read("out.csv"), "old\n");
    const std::string names = dir.names();
    EXPECT_EQ(names.rfind(".out.csv.", 0), 0u) << names;  // beside the target, hidden
    EXPECT_EQ(file.commit(), 0);
    EXPECT_EQ(dir.read("out.csv"), big);
    EXPECT_EQ(dir.names(), "out.csv ");
}

TEST(AtomicFile, DiscardKeepsTheOldFile) {
    TempDir dir;
    dir.write("out.csv", "old\n");
    {
        AtomicFile file;
        ASSERT_EQ(file.open("out.csv", AtomicFile::Others::refused), 0);
        EXPECT_EQ(file.write("new\n"), 0);
    }  // never committed
    EXPECT_EQ(dir.read("out.csv"), "old\n");
    EXPECT_EQ(dir.names(), "out.csv ");
}

TEST(AtomicFile, KeepsTheModeAndFollowsALink) {
    TempDir dir;
    dir.make_directory("d");
    dir.write("d/real.txt", "old\n");
    ASSERT_EQ(::chmod("d/real.txt", 0640), 0);
    ASSERT_EQ(::symlink("d/real.txt", "link.txt"), 0);
    AtomicFile file;
    ASSERT_EQ(file.open("link.txt", AtomicFile::Others::refused), 0);
    EXPECT_EQ(file.write("new\n"), 0);
    EXPECT_EQ(file.commit(), 0);
    struct stat st{};
    ASSERT_EQ(::lstat("link.txt", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(dir.read("d/real.txt"), "new\n");
    ASSERT_EQ(::stat("d/real.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, TargetsThatAreNotRegularFiles) {
    TempDir dir;
    dir.make_directory("folder");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    struct Case {
        const char* path;
        AtomicFile::Others others;
        int failure;
    };
    const Case cases[] = {
        {"folder", AtomicFile::Others::refused, EISDIR},
        {"folder", AtomicFile::Others::written_in_place, EISDIR},
        {"fifo", AtomicFile::Others::refused, AtomicFile::NOT_REGULAR},
        {"/dev/null", AtomicFile::Others::refused, AtomicFile::NOT_REGULAR},
        // Without a reader a FIFO fails at once instead of waiting for one.
        {"fifo", AtomicFile::Others::written_in_place, ENXIO},
        {"/dev/null", AtomicFile::Others::written_in_place, 0},
        {"no/such/folder/out.csv", AtomicFile::Others::refused, ENOENT},
    };
    for (const Case& c : cases) {
        AtomicFile file;
        EXPECT_EQ(file.open(c.path, c.others), c.failure) << c.path;
        EXPECT_EQ(file.is_open(), c.failure == 0) << c.path;
        if (c.failure == 0) {
            EXPECT_EQ(file.write("bytes"), 0);
            EXPECT_EQ(file.commit(), 0);
        }
    }
    EXPECT_EQ(dir.names(), "fifo folder ");
}

TEST(AtomicFile, AWriteThatFailsDiscards) {
    TempDir dir;
    AtomicFile file;
    ASSERT_EQ(file.open("/dev/full", AtomicFile::Others::written_in_place), 0);
    EXPECT_EQ(file.write(std::string(1 << 17, 'x')), ENOSPC);
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(file.commit(), EBADF);
}

TEST(FileIdentity, TheSameFileUnderEverySpelling) {
    TempDir dir;
    dir.make_directory("d");
    dir.write("d/in.s2p", "data");
    ASSERT_EQ(::symlink("d/in.s2p", "link.s2p"), 0);
    std::string bytes;
    console::FileIdentity read;
    ASSERT_FALSE(console::read_file_bytes("d/IN.S2P", bytes, &read));  // found in another case
    for (const char* name : {"d/in.s2p", "./d/in.s2p", "d/../d/in.s2p", "link.s2p"})
        EXPECT_EQ(console::file_identity(name), read) << name;
    dir.write("d/other.s2p", "data");
    EXPECT_NE(console::file_identity("d/other.s2p"), read);
    EXPECT_EQ(console::file_identity("d/none.s2p"), std::nullopt);
}

// Files committed together: none is renamed before all are complete, so a
// failure leaves every old file as it was and no temporary file.
TEST(AtomicFile, CommittedTogetherAllOrNone) {
    TempDir dir;
    dir.write("a.txt", "old a\n");
    AtomicFile a, b, full;
    ASSERT_EQ(a.open("a.txt", AtomicFile::Others::refused), 0);
    ASSERT_EQ(b.open("b.txt", AtomicFile::Others::refused), 0);
    ASSERT_EQ(full.open("/dev/full", AtomicFile::Others::written_in_place), 0);
    EXPECT_EQ(a.write("new a\n"), 0);
    EXPECT_EQ(b.write("new b\n"), 0);
    EXPECT_EQ(full.write("lost\n"), 0);  // buffered: it fails when written out
    AtomicFile* failing[] = {&a, &b, &full};
    const auto failure = console::commit_together(failing);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->index, 2u);
    EXPECT_EQ(failure->error, ENOSPC);
    EXPECT_EQ(dir.read("a.txt"), "old a\n");
    EXPECT_EQ(dir.names(), "a.txt ");

    ASSERT_EQ(a.open("a.txt", AtomicFile::Others::refused), 0);
    ASSERT_EQ(b.open("b.txt", AtomicFile::Others::refused), 0);
    EXPECT_EQ(a.write("new a\n"), 0);
    EXPECT_EQ(b.write("new b\n"), 0);
    AtomicFile* both[] = {&a, &b};
    EXPECT_FALSE(console::commit_together(both));
    EXPECT_EQ(dir.read("a.txt"), "new a\n");
    EXPECT_EQ(dir.read("b.txt"), "new b\n");
    EXPECT_EQ(dir.names(), "a.txt b.txt ");
}

// The file a commit would replace, under every spelling of its name, for a
// file that exists and for a new name alike.
TEST(AtomicFile, TargetIdentityUnderEverySpelling) {
    TempDir dir;
    dir.make_directory("d");
    dir.write("d/old.txt", "x");
    ASSERT_EQ(::symlink("d/old.txt", "link.txt"), 0);
    ASSERT_EQ(::symlink("d", "folder"), 0);
    char* here = ::getcwd(nullptr, 0);
    const std::string absolute = std::string(here) + "/d/";
    std::free(here);
    for (const char* name : {"d/old.txt", "./d/old.txt", "d/../d/old.txt", "link.txt", "folder/old.txt"})
        EXPECT_EQ(console::target_identity(name), console::target_identity(absolute + "old.txt")) << name;
    for (const char* name : {"d/new.txt", "./d/new.txt", "d//new.txt", "folder/new.txt"})
        EXPECT_EQ(console::target_identity(name), console::target_identity(absolute + "new.txt")) << name;
    EXPECT_NE(console::target_identity("d/new.txt"), console::target_identity("d/old.txt"));
    EXPECT_NE(console::target_identity("d/new.txt"), console::target_identity("new.txt"));
    EXPECT_EQ(console::target_identity("none/new.txt"), std::nullopt);
    EXPECT_EQ(dir.names(), "d folder link.txt ");
}

}  // namespace
