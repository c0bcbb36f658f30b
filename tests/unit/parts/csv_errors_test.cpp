// The parts table reader's errors: each bad table refused with the line it
// stopped at and what is wrong there.
#include <gtest/gtest.h>

#include <string>

#include "parts/csv.h"

namespace {

const std::string HEADER = std::string(parts::CSV_HEADER) + "\n";
const std::string GOOD = "C,1e-12,0402,0.1pF,,,4e-10,0.2,,,\n";

TEST(PartsCsvErrors, EachBadTableAtItsLine) {
    const struct {
        std::string text;
        std::size_t line;
        const char* error;
    } cases[] = {
        {"", 0, "no header (kind,value,package,tolerance,part_number,file,esl,esr,cp,q,q_at)"},
        {"\n  \n", 0, "no header (kind,value,package,tolerance,part_number,file,esl,esr,cp,q,q_at)"},
        {HEADER, 0, "no parts after the header"},
        {"kind,value,package,tolerance,part_number,file,esl,esr,cp,q\n" + GOOD, 1,
         "the header has no column 'q_at' (it needs kind,value,package,tolerance,part_number,file,esl,esr,cp,q,q_at)"},
        {"kind,value,value,package,tolerance,part_number,file,esl,esr,cp,q,q_at\n", 1, "the header names 'value' twice"},
        {"\"kind,value\n", 1, "a quoted field is not closed"},
        {HEADER + GOOD + "C,1e-12,0402,0.1pF,,,4e-10,0.2,,\n", 3, "10 fields where the header has 11"},
        {HEADER + "\n" + "X,1e-12,0402,5%,,,,,,,\n", 3, "kind 'X' is none of C, L and R"},
        {HEADER + "c,1e-12,0402,5%,,,,,,,\n", 2, "kind 'c' is none of C, L and R"},
        {HEADER + "C,1pF,0402,5%,,,,,,,\n", 2, "value '1pF' is no number above 0 (in F)"},
        {HEADER + "R,0,0402,5%,,,,,,,\n", 2, "value '0' is no number above 0 (in ohm)"},
        {HEADER + "L,-1e-9,0402,5%,,,,,,,\n", 2, "value '-1e-9' is no number above 0 (in H)"},
        {HEADER + "C,inf,0402,5%,,,,,,,\n", 2, "value 'inf' is no number above 0 (in F)"},
        {HEADER + "C,1e-12,0402,,,,,,,,\n", 2, "tolerance '': no tolerance as 5% or 0.1pF"},
        {HEADER + "C,1e-12,0402,0.1nH,,,,,,,\n", 2, "tolerance '0.1nH': no unit of a capacitor's tolerance, as 5% or 0.1pF"},
        {HEADER + "L,1e-9,0402,0.1,,,,,,,\n", 2, "tolerance '0.1': no unit of an inductor's tolerance, as 5% or 0.1pH"},
        {HEADER + "R,10,0402,120%,,,,,,,\n", 2, "tolerance '120%': a tolerance of 100% or more"},
        {HEADER + "R,10,0402,-1%,,,,,,,\n", 2, "tolerance '-1%': a negative tolerance"},
        {HEADER + "C,1e-13,0402,0.1pF,,,,,,,\n", 2, "tolerance '0.1pF' is not below the value '1e-13'"},
        {HEADER + "C,1e-12,0402,5%,,,,,1e-13,,\n", 2, "a capacitor has no 'cp'; leave it empty"},
        {HEADER + "L,1e-9,0402,5%,,,4e-10,,,,\n", 2, "an inductor has no 'esl'; leave it empty"},
        {HEADER + "R,10,0402,5%,,,,0.1,,,\n", 2, "a resistor has no 'esr'; leave it empty"},
        {HEADER + "C,1e-12,0402,5%,,,-4e-10,,,,\n", 2, "'esl' '-4e-10' is no number of at least 0"},
        {HEADER + "C,1e-12,0402,5%,,,0.4nH,,,,\n", 2, "'esl' '0.4nH' is no number of at least 0"},
        {HEADER + "L,1e-9,0402,5%,,,,,1e-13,0,1e9\n", 2, "'q' '0' is no number above 0"},
        {HEADER + "L,1e-9,0402,5%,,,,,1e-13,40,\n", 2, "'q' and 'q_at' (the frequency of the Q, in hertz) go together"},
        {HEADER + "L,1e-9,0402,5%,\"a\"b,,,,,,\n", 2, "text after a quoted field's closing quote"},
    };
    for (const auto& c : cases) {
        const parts::CsvRead read = parts::read_parts_csv(c.text);
        EXPECT_FALSE(read.table) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
        EXPECT_EQ(read.error, c.error) << c.text;
    }
}

}  // namespace
