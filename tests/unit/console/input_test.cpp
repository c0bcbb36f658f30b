// Typed answers: the pure line parser and the prompt loop around it.
#include "console/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/lifetime.h"
#include "numeric/checked.h"
#include "console/output.h"
#include "console/testing.h"

namespace {

using namespace console;
constexpr Kind N = Kind::number;
constexpr Kind T = Kind::text;

struct Case {
    const char* line;
    std::vector<Kind> kinds;
    ParsedLine::Outcome outcome;
    std::vector<Value> values;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> list = {
        {"", {N}, ParsedLine::good, {0.0f}},
        {"", {T}, ParsedLine::good, {std::string()}},
        {"12.5", {N}, ParsedLine::good, {12.5f}},
        {"1 2", {N}, ParsedLine::good, {12.0f}},
        {" - 1 . 5 ", {N}, ParsedLine::good, {-1.5f}},
        {"\t3\t", {N}, ParsedLine::good, {3.0f}},
        {"+4", {N}, ParsedLine::good, {4.0f}},
        {".5", {N}, ParsedLine::good, {0.5f}},
        {"5.", {N}, ParsedLine::good, {5.0f}},
        {"1E3", {N}, ParsedLine::good, {1000.0f}},
        {"1e-2", {N}, ParsedLine::good, {0.01f}},
        {"2D2", {N}, ParsedLine::good, {200.0f}},
        {"2d+2", {N}, ParsedLine::good, {200.0f}},
        {"1E38", {N}, ParsedLine::good, {1e38f}},
        {"1E-50", {N}, ParsedLine::good, {0.0f}},
        {"abc", {N}, ParsedLine::bad, {}},
        {"1.2.3", {N}, ParsedLine::bad, {}},
        {"1E", {N}, ParsedLine::bad, {}},
        {"E5", {N}, ParsedLine::bad, {}},
        {"-", {N}, ParsedLine::bad, {}},
        {".", {N}, ParsedLine::bad, {}},
        {"1-", {N}, ParsedLine::bad, {}},
        {"0x10", {N}, ParsedLine::bad, {}},
        {"inf", {N}, ParsedLine::bad, {}},
        {"1E40", {N}, ParsedLine::overflow, {}},
        {"-1D39", {N}, ParsedLine::overflow, {}},
        {"1E99999999999", {N}, ParsedLine::overflow, {}},
        {"1,2", {N}, ParsedLine::bad, {}},
        {"1,", {N}, ParsedLine::bad, {}},
        {"1,2", {N, N}, ParsedLine::good, {1.0f, 2.0f}},
        {",", {N, N}, ParsedLine::good, {0.0f, 0.0f}},
        {"7", {N, N}, ParsedLine::bad, {}},
        {"1,2,3", {N, N}, ParsedLine::bad, {}},
        {"  Hello World  ", {T}, ParsedLine::good, {std::string("Hello World")}},
        {"yEs", {T}, ParsedLine::good, {std::string("yEs")}},
        {"\"A,B\"", {T}, ParsedLine::good, {std::string("A,B")}},
        {"  \" padded \"  ", {T}, ParsedLine::good, {std::string(" padded ")}},
        {"A,B", {T}, ParsedLine::bad, {}},
        {"\"A\"B", {T}, ParsedLine::bad, {}},
        {"\"A\" ,5", {T, N}, ParsedLine::good, {std::string("A"), 5.0f}},
        {"\"open", {T}, ParsedLine::good, {std::string("open")}},
        {"BFP640, 2.5 ,-3", {T, N, N}, ParsedLine::good, {std::string("BFP640"), 2.5f, -3.0f}},
        {"x,1E40", {T, N}, ParsedLine::overflow, {}},
        {"1E40,abc", {N, N}, ParsedLine::bad, {}},
        {"a\"b", {T}, ParsedLine::good, {std::string("a\"b")}},
    };
    return list;
}

TEST(ParseTypedLine, Table) {
    for (const Case& c : cases()) {
        ParsedLine p = parse_typed_line(c.line, c.kinds);
        EXPECT_EQ(p.outcome, c.outcome) << "[" << c.line << "]";
        if (p.outcome == ParsedLine::good) {
            EXPECT_EQ(p.values, c.values) << "[" << c.line << "]";
        }
    }
}

TEST(ParseTypedLine, ReadingLeavesNoFloatingPointFlags) {
    // An overflowing answer must not make the next formula fail.
    ParsedLine p = parse_typed_line("1E40", std::vector<Kind>{N});
    EXPECT_EQ(p.outcome, ParsedLine::overflow);
    numeric::FaultScope scope;
    EXPECT_EQ(numeric::single(2.0L), 2.0f);
    EXPECT_TRUE(scope.ok());
}

struct Dialogue {
    const char* prompt;
    std::vector<Kind> kinds;
    const char* typed;
    const char* screen;
};

TEST(PromptInput, Dialogues) {
    const Dialogue dialogues[] = {
        {"ENTER CODE", {T}, "TG\n", "ENTER CODE? TG\n"},
        {"MORE ? <N or ENTER> ", {T}, "\n", "MORE ? <N or ENTER> ? \n"},
        {"", {N}, "5\n", "? 5\n"},
        {"F", {N}, "abc\n7\n", "F? abc\n\nRedo from start\nF? 7\n"},
        {"F", {N}, "1E40\n7\n", "F? 1E40\n\nOverflow\nRedo from start\nF? 7\n"},
        {"F", {N}, "1,2\r\n7\r\n", "F? 1,2\n\nRedo from start\nF? 7\n"},
        {"NAME", {T}, "A,B\n\"A,B\"\n", "NAME? A,B\n\nRedo from start\nNAME? \"A,B\"\n"},
    };
    for (const auto& d : dialogues) {
        ScriptedSession s(d.typed);
        prompt_input(d.prompt, {d.kinds[0]});
        EXPECT_EQ(s.screen(), d.screen) << d.prompt;
    }
}

TEST(PromptInput, OnlyThePromptIsRepeated) {
    ScriptedSession s("x\n2\n");
    put_text(SCREEN, "S11:", Sep::line_end);
    put_text(SCREEN, "MAG ");
    EXPECT_EQ(input_number("VALUE"), 2.0f);
    EXPECT_EQ(s.screen(), "S11:\nMAG VALUE? x\n\nRedo from start\nVALUE? 2\n");
}

TEST(PromptInput, ValuesAndKinds) {
    ScriptedSession s(" BFP640 , 1 2.5 , -3D1\n");
    auto v = prompt_input("DATA", {T, N, N});
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(std::get<std::string>(v[0]), "BFP640");
    EXPECT_EQ(std::get<float>(v[1]), 12.5f);
    EXPECT_EQ(std::get<float>(v[2]), -30.0f);
}

TEST(PromptInput, LongPromptAndEchoWrapAtColumn80) {
    ScriptedSession s("123456\n");
    put_text(SCREEN, std::string(70, 'p'));
    input_number("ABCDEFGH");  // "? " fills columns 79 and 80
    EXPECT_EQ(s.screen(), std::string(70, 'p') + "ABCDEFGH? \n123456\n");
}

TEST(PromptInput, LongestAnswer) {
    std::string longest(LONGEST_ANSWER, 'a');
    {
        ScriptedSession s(longest + "\n");
        EXPECT_EQ(input_text(), longest);
    }
    {
        // The CR of a CR LF line end is not part of the answer.
        ScriptedSession s(longest + "\r\n" + longest + "b\r\nz\r\n");
        EXPECT_EQ(input_text(), longest);
        EXPECT_EQ(input_text(), "z");  // one character more is a bad answer
        EXPECT_NE(s.screen().find("\n\nRedo from start\n? z\n"), std::string::npos);
    }
    {
        // A megabyte on one line is a bad answer; the next line is read.
        ScriptedSession s(std::string(1 << 20, '7') + "\n8\n");
        EXPECT_EQ(input_number(), 8.0f);
        std::string shown = s.screen();
        EXPECT_LT(shown.size(), 1000u);
        EXPECT_NE(shown.find("\n\nRedo from start\n? 8\n"), std::string::npos);
    }
}

TEST(PromptInput, EndOfInputIsRunTimeError) {
    for (const char* typed : {"", "abc\n"}) {
        ScriptedSession s(typed, "wren");
        try {
            input_number("FREQ");
            FAIL() << "no run-time error";
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.status, 1);
        }
        std::string tail = "\nInput past end of file in module wren at address prompt_input\n"
                           "Hit any key to return to system\n";
        ASSERT_GE(s.screen().size(), tail.size());
        EXPECT_EQ(s.screen().substr(s.screen().size() - tail.size()), tail);
    }
}

TEST(PromptInput, LastLineWithoutLineEndIsAnAnswer) {
    ScriptedSession s("42");
    EXPECT_EQ(input_number("X"), 42.0f);
    EXPECT_EQ(s.screen(), "X? 42\n");
}

}  // namespace
