#include "kestrel/menu.h"

#include <gtest/gtest.h>

#include <string>

#include "kestrel/startup.h"

namespace kestrel {
namespace {

TEST(CommandMenu, SixteenLinesWithTheCodeInColumn41) {
    const char* order[] = {"ZI", "ZO", "VG", "PG", "AG", "TG", "GC", "SC",
                           "NF", "CZ", "SP", "SAVE", "NEW", "TOU", "NU", "END"};
    auto commands = menu_commands();
    ASSERT_EQ(commands.size(), 16u);
    for (std::size_t k = 0; k < commands.size(); ++k) {
        const MenuCommand& c = commands[k];
        EXPECT_EQ(c.code, order[k]);
        EXPECT_EQ(c.line.substr(0, 5), "     ") << c.line;
        EXPECT_NE(c.line[5], ' ') << c.line;
        EXPECT_EQ(c.line.substr(40), c.code) << c.line;
        EXPECT_NE(c.line[39], '-') << "a blank before the code: " << c.line;
        EXPECT_NE(c.run, nullptr);
    }
}

TEST(CommandMenu, CodesCompareExactly) {
    EXPECT_NE(find_command("ZI"), nullptr);
    EXPECT_EQ(find_command("ZI")->code, "ZI");
    EXPECT_EQ(find_command("SAVE")->code, "SAVE");
    for (const char* wrong : {"zi", "Zi", "Z", "ZIN", "SAV", "", "END ", "TOUCHSTONE", "OPT"})
        EXPECT_EQ(find_command(wrong), nullptr) << wrong;
}

TEST(StartUp, CreditsBoxGeometry) {
    const auto& box = credits_box();
    const std::string border(45, '*');
    for (std::size_t k = 0; k < box.size(); ++k) {
        std::string_view line = box[k];
        ASSERT_EQ(line.size(), 51u) << k + 1;
        EXPECT_EQ(line.substr(0, 6), "      ");
        int number = static_cast<int>(k) + 1;
        if (number == 1 || number == 16) {
            EXPECT_EQ(line.substr(6), border);
            continue;
        }
        EXPECT_EQ(line[6], '*');
        EXPECT_EQ(line[50], '*');
        std::string_view inside = line.substr(7, 43);
        bool empty = number == 2 || number == 7 || number == 11 || number == 15;
        if (empty) {
            EXPECT_EQ(inside, std::string(43, ' ')) << number;
        } else {
            EXPECT_EQ(inside.substr(0, 2), "  ") << number;
            EXPECT_NE(inside[2], ' ') << number;
        }
    }
}

TEST(StartUp, CreditsNameNoPersonAndAFictionalNumber) {
    std::string all;
    for (std::string_view line : credits_box()) all += line;
    EXPECT_NE(all.find("HALCYON"), std::string::npos);
    EXPECT_NE(all.find("555-01"), std::string::npos);
}

}  // namespace
}  // namespace kestrel
