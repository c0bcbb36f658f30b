#include <gtest/gtest.h>

#include "console/lifetime.h"
#include "console/testing.h"
#include "console/text_file.h"
#include "temp_dir.h"

namespace {

using namespace console;

// The screen without its last line (the free space varies).
std::string without_free_space(const std::string& screen, std::string& free_line) {
    std::size_t end = screen.rfind('\n', screen.size() - 2);
    free_line = screen.substr(end + 1);
    return screen.substr(0, end + 1);
}

TEST(Listing, GridOfEntries) {
    halcyon_test::TempDir dir;
    for (const char* name : {"BFP640.S", "at41.s", "NE.S", "X.S", "Z9.S", "other.txt", ".hidden.S"})
        dir.write(name, "x");
    dir.make_directory("SUB.S");
    ScriptedSession s("");
    list_files("*.S");
    std::string free_line;
    std::string shown = without_free_space(s.screen(), free_line);
    std::string cwd = std::filesystem::current_path().string();
    // 8 columns of base name, 4 of point and extension, 6 for "<DIR>".
    std::string six(6, ' ');
    EXPECT_EQ(shown, cwd + "\n" + "at41    .s  " + six + "BFP640  .S  " + six + "NE      .S  " + six +
                         "SUB     .S  <DIR> \n" + "X       .S  " + six + "Z9      .S  " + six + "\n");
    // The free space: number text with its blanks, then "Bytes free".
    ASSERT_GE(free_line.size(), 14u);
    EXPECT_EQ(free_line[0], ' ');
    EXPECT_EQ(free_line.substr(free_line.size() - 12), " Bytes free\n");
}

TEST(Listing, LongNamesAreShownWhole) {
    halcyon_test::TempDir dir;
    dir.write("A_VERY_LONG_DEVICE_NAME.S", "x");
    dir.write("B.S", "x");
    ScriptedSession s("");
    list_files("*.s");
    std::string free_line;
    std::string shown = without_free_space(s.screen(), free_line);
    std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(shown, cwd + "\nA_VERY_LONG_DEVICE_NAME.S" + std::string(11, ' ') + "B       .S" + std::string(8, ' ') + "\n");
}

TEST(Listing, NothingMatchingIsFileNotFound) {
    halcyon_test::TempDir dir;
    dir.write("A.TXT", "x");
    ScriptedSession s("", "kestrel");
    EXPECT_THROW(list_files("*.S"), ProgramExit);
    EXPECT_EQ(s.screen(), "\nFile not found in module kestrel at address *.S\nHit any key to return to system\n");
}

}  // namespace
