/*
 * Pins the menu's order and column layout, then checks that lookup by code accepts only an exact
 * match.
 */
#include "kestrel/menu.h"

#include <gtest/gtest.h>

#include <string>


namespace kestrel {
namespace {

TEST(CommandMenu, SixteenLinesWithTheCodeInColumn41) {
    const char* order[] = {"ZI", "ZO", "VG", "PG", "AG", "TG", "GC", "SC",
                           "NF", "CZ", "SP", "SAVE", "NEW", "TOU", "NU", "END"};
    auto commands = menu_commands();
    // Stops the test on a wrong count, since the loop indexes the 16 entries of order by k.
    ASSERT_EQ(commands.size(), 16u);
    for (std::size_t k = 0; k < commands.size(); ++k) {
        const MenuCommand& c = commands[k];
        EXPECT_EQ(c.code, order[k]);
        EXPECT_EQ(c.line.substr(0, 5), "     ") << c.line;
        EXPECT_NE(c.line[5], ' ') << c.line;
        // Index 40 is column 41; comparing the whole tail also rules out trailing blanks.
        EXPECT_EQ(c.line.substr(40), c.code) << c.line;
        EXPECT_NE(c.line[39], '-') << "a blank before the code: " << c.line;
        EXPECT_NE(c.run, nullptr);
    }
}

TEST(CommandMenu, CodesCompareExactly) {
    EXPECT_NE(find_command("ZI"), nullptr);
    EXPECT_EQ(find_command("ZI")->code, "ZI");
    EXPECT_EQ(find_command("SAVE")->code, "SAVE");
    // Wrong case, a prefix, an extension such as TOUCHSTONE for TOU, and a trailing blank must all
    // miss.
    for (const char* wrong : {"zi", "Zi", "Z", "ZIN", "SAV", "", "END ", "TOUCHSTONE", "OPT"})
        EXPECT_EQ(find_command(wrong), nullptr) << wrong;
}

}  // namespace
}  // namespace kestrel
