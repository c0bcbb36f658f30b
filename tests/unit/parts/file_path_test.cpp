// A measured file is named relative to its table's folder.
#include <gtest/gtest.h>

#include "parts/file_path.h"

namespace {

TEST(PartFilePath, RelativeToTheTablesFolder) {
    const struct {
        const char *table, *file, *path;
    } cases[] = {
        {"mine.csv", "l22n.s2p", "l22n.s2p"},
        {"parts/mine.csv", "meas/l22n.s2p", "parts/meas/l22n.s2p"},
        {"/home/a/mine.csv", "../b/c.s2p", "/home/a/../b/c.s2p"},
        {"parts/mine.csv", "/lib/c.s2p", "/lib/c.s2p"},
    };
    for (const auto& c : cases) EXPECT_EQ(parts::part_file_path(c.table, c.file), c.path) << c.table << " " << c.file;
}

}  // namespace
