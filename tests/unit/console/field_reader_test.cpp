#include "console/field_reader.h"

#include <gtest/gtest.h>

namespace {

using console::FieldReader;

TEST(FieldReader, NumbersAndTexts) {
    FieldReader r("\"PNP-1\",2.5,-3\r\n  12 , 1 2\r\n,\r\nNAME ,\" A,B \" ,x\r\n");
    EXPECT_EQ(r.read_text(), "PNP-1");
    EXPECT_EQ(r.read_number(), 2.5f);
    EXPECT_EQ(r.read_number(), -3.0f);
    EXPECT_EQ(r.line_number(), 2);
    EXPECT_EQ(r.read_number(), 12.0f);
    // A number field ends at a blank: "1 2" is two numbers.
    EXPECT_EQ(r.read_number(), 1.0f);
    EXPECT_EQ(r.read_number(), 2.0f);
    // Empty fields: a comma or a line end where the field begins.
    EXPECT_EQ(r.read_number(), 0.0f);
    EXPECT_EQ(r.read_text(), "");
    EXPECT_EQ(r.read_text(), "NAME");
    EXPECT_EQ(r.read_text(), " A,B ");
    EXPECT_EQ(r.read_text(), "x");
    EXPECT_TRUE(r.at_end());
    EXPECT_THROW(r.read_number(), FieldReader::PastEnd);
    EXPECT_THROW(r.read_text(), FieldReader::PastEnd);
    EXPECT_THROW(r.read_line(), FieldReader::PastEnd);
}

TEST(FieldReader, LinesKeepEverything) {
    FieldReader r("  a, \"b\" ,c  \r\nsecond\r\n\r\nlast");
    EXPECT_EQ(r.read_line(), "  a, \"b\" ,c  ");
    EXPECT_EQ(r.read_line(), "second");
    EXPECT_EQ(r.read_line(), "");
    EXPECT_FALSE(r.at_end());
    EXPECT_EQ(r.read_line(), "last");
    EXPECT_TRUE(r.at_end());
}

TEST(FieldReader, EveryLineEndKind) {
    // CR LF, CR alone and LF alone all end a line; LF CR is two line ends.
    FieldReader r("one\r\ntwo\rthree\nfour\n\rfive");
    for (const char* line : {"one", "two", "three", "four", "", "five"}) EXPECT_EQ(r.read_line(), line);
    EXPECT_TRUE(r.at_end());
    FieldReader n("1.5\n-2\n\"T\"\nplain\n");
    EXPECT_EQ(n.read_number(), 1.5f);
    EXPECT_EQ(n.read_number(), -2.0f);
    EXPECT_EQ(n.read_text(), "T");
    EXPECT_EQ(n.read_text(), "plain");
    EXPECT_TRUE(n.at_end());
    EXPECT_EQ(n.line_number(), 5);
}

TEST(FieldReader, CtrlZEndsTheFile) {
    FieldReader r("\"A\",1\r\n\x1a\"B\",2\r\n");
    EXPECT_EQ(r.read_text(), "A");
    EXPECT_EQ(r.read_number(), 1.0f);
    EXPECT_TRUE(r.at_end());
    EXPECT_THROW(r.read_text(), FieldReader::PastEnd);
    EXPECT_TRUE(FieldReader("\x1a").at_end());
    EXPECT_TRUE(FieldReader("").at_end());
}

TEST(FieldReader, NumberSyntaxOfTypedInput) {
    FieldReader r("1D3,2e-1,.5,abc,1.2.3,1E40\r\n");
    EXPECT_EQ(r.read_number(), 1000.0f);
    EXPECT_EQ(r.read_number(), 0.2f);
    EXPECT_EQ(r.read_number(), 0.5f);
    EXPECT_THROW(r.read_number(), FieldReader::BadNumber);
    EXPECT_THROW(r.read_number(), FieldReader::BadNumber);
    EXPECT_THROW(r.read_number(), FieldReader::TooLarge);
    EXPECT_TRUE(r.at_end());
}

TEST(FieldReader, BlanksAndTabsAroundFields) {
    FieldReader r("   7   ,  \" q \"   \r\n\t8\t\r\n");
    EXPECT_EQ(r.read_number(), 7.0f);
    EXPECT_EQ(r.read_text(), " q ");
    EXPECT_EQ(r.read_number(), 8.0f);
    EXPECT_TRUE(r.at_end());
}

TEST(FieldReader, UnclosedQuoteStopsAtLineEnd) {
    FieldReader r("\"open\r\nnext\r\n");
    EXPECT_EQ(r.read_text(), "open");
    EXPECT_EQ(r.read_line(), "next");
}

}  // namespace
