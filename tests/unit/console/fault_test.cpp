#include "console/fault.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "console/input.h"
#include "console/output.h"
#include "console/testing.h"

namespace {

using namespace console;

std::string fault_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const ArithmeticFault& fault) {
        return fault.message;
    }
    return "";
}

// Keeps the compiler from working the formulas out beforehand.
volatile long double zero = 0, one = 1, big = 1e30L, minus_one = -1;

TEST(Fault, CheckedStores) {
    struct Case {
        const char* what;
        std::function<void()> formula;
        const char* message;
    };
    const Case cases[] = {
        {"1/0", [] { single(quotient(one, zero)); }, "Division by zero"},
        {"0/0", [] { single(quotient(zero, zero)); }, "Division by zero"},
        {"flag 1/0", [] { single(one / zero); }, "Division by zero"},
        {"big*big", [] { single(big * big); }, "Overflow"},
        {"limit", [] { single(0x1.ffffffp127L); }, "Overflow"},
        {"-limit", [] { single(-0x1.ffffffp127L); }, "Overflow"},
        {"inf", [] { single(std::numeric_limits<long double>::infinity()); }, "Overflow"},
        {"nan", [] { single(std::numeric_limits<long double>::quiet_NaN()); }, "Illegal function call"},
        {"flag 0/0", [] { single(zero / zero); }, "Illegal function call"},
        {"sqrt(-1)", [] { single(root(minus_one)); }, "Illegal function call"},
        {"ln(0)", [] { single(ln(zero)); }, "Illegal function call"},
        {"ln(-1)", [] { single(ln(minus_one)); }, "Illegal function call"},
        {"fine", [] { single(big); }, ""},
        {"largest", [] { single(0x1.fffffeffffp127L); }, ""},
    };
    for (const Case& c : cases) {
        clear_faults();
        EXPECT_EQ(fault_of(c.formula), c.message) << c.what;
        // Each check leaves the flags clear for the next formula.
        EXPECT_EQ(fault_of([] { single(one); }), "") << c.what;
    }
}

TEST(Fault, Values) {
    EXPECT_EQ(single(1.0L / 3.0L), 1.0f / 3.0f);
    EXPECT_EQ(single(-1e-50L), -0.0f);
    EXPECT_EQ(root(4.0L), 2.0L);
    EXPECT_EQ(quotient(1.0L, 4.0L), 0.25L);
    EXPECT_NEAR(static_cast<double>(ln(std::exp(2.0L))), 2.0, 1e-15);
    // A radicand below 0 only through rounding counts as 0.
    EXPECT_EQ(root(-1e-7L, 1.0L), 0.0L);
    EXPECT_EQ(root(-1e-3L, 1e4L), 0.0L);
    EXPECT_EQ(fault_of([] { root(-1e-5L, 1.0L); }), "Illegal function call");
}

TEST(Fault, GuardedPrintsTheMessageOnItsOwnLine) {
    ScriptedSession s("");
    put_text(SCREEN, "GT =");
    EXPECT_FALSE(guarded([] {
        put_number(SCREEN, single(quotient(one, zero)));
    }));
    EXPECT_TRUE(guarded([] { put_text(SCREEN, "next", Sep::line_end); }));
    EXPECT_FALSE(guarded([] { single(big * big); }));
    EXPECT_EQ(s.screen(), "GT =\nDivision by zero\nnext\nOverflow\n");
}

TEST(Fault, RunTimeErrorReport) {
    ScriptedSession s("", "heron");
    put_text(SCREEN, "partial");
    try {
        run_time_error("Device I/O error", "LPT1");
        FAIL();
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 1);
    }
    EXPECT_EQ(s.screen(), "partial\nDevice I/O error in module heron at address LPT1\n"
                          "Hit any key to return to system\n");
}

TEST(Fault, RunProgramStatuses) {
    {
        ScriptedSession s("");
        EXPECT_EQ(run_program("wren", [] { put_line(SCREEN, "hello"); }), 0);
        EXPECT_EQ(s.screen(), "hello\n");
    }
    {
        ScriptedSession s("");
        EXPECT_EQ(run_program("wren", [] { end_program(); }), 0);
    }
    {
        ScriptedSession s("");
        EXPECT_EQ(run_program("wren", [] { input_number("F"); }), 1);
        EXPECT_EQ(s.screen(), "F? \nInput past end of file in module wren at address prompt_input\n"
                              "Hit any key to return to system\n");
    }
    {
        // A fault that no command guarded ends the program with the report.
        ScriptedSession s("");
        EXPECT_EQ(run_program("plover", [] { single(quotient(one, zero)); }), 1);
        EXPECT_EQ(s.screen(), "\nDivision by zero in module plover at address main\n"
                              "Hit any key to return to system\n");
    }
    {
        ScriptedSession s("");
        EXPECT_EQ(run_program("plover", [] { throw std::bad_alloc(); }), 1);
        EXPECT_EQ(s.screen(), "\nOut of memory in module plover at address main\n"
                              "Hit any key to return to system\n");
    }
}

}  // namespace
