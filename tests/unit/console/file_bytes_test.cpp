// A whole file's bytes in one read: what it reads, and what it refuses
// without blocking.
#include "console/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "temp_dir.h"

namespace {

using halcyon_test::TempDir;

TEST(FileBytes, ReadsTheWholeFileFoundInAnyCase) {
    TempDir dir;
    std::string big(300000, 'x');
    big[123456] = '\r';
    dir.write("amp.s2p", big);
    dir.write("EMPTY.S2P", "");
    std::string bytes;
    EXPECT_FALSE(console::read_file_bytes("AMP.S2P", bytes));
    EXPECT_EQ(bytes, big);
    EXPECT_FALSE(console::read_file_bytes("empty.s2p", bytes));
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(console::file_exists("Amp.S2p"));
    EXPECT_FALSE(console::file_exists("AMP.TS"));
}

TEST(FileBytes, FailuresAreMessages) {
    TempDir dir;
    dir.make_directory("FOLDER.S2P");
    ASSERT_EQ(::mkfifo("PIPE.S2P", 0600), 0);
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"", "Bad file name"},
        {"NOSUCH.S2P", "File not found"},
        {"NOFOLDER/X.S2P", "Path not found"},
        // A folder is there, and cannot be read as a file.
        {"FOLDER.S2P", "Bad file mode"},
        // A FIFO would wait for a writer for ever.
        {"PIPE.S2P", "Bad file mode"},
    };
    for (const Case& c : cases) {
        std::string bytes = "left over";
        auto failure = console::read_file_bytes(c.name, bytes);
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(*failure, c.message) << c.name;
        EXPECT_TRUE(bytes.empty());
    }
}

}  // namespace
