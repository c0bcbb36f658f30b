#pragma once
// A parts table as CSV text, one part a line after the header
//   kind,value,package,tolerance,part_number,file,esl,esr,cp,q,q_at
// (the columns in any order, others ignored; every one of these present):
// kind C, L or R; value in farads, henries or ohms; tolerance as
// tolerance_text.h reads it; file a measured two-port of the part mounted
// in series, relative to the table's folder, or empty; the model columns as
// part.h says, in henries, ohms, farads, a number and hertz, empty where
// not given (a model column of another kind must be empty). Blank lines
// and a byte order mark at the start are skipped. Pure: the caller reads and writes the file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parts/part.h"

namespace parts {

// The header the writer writes and the reader needs.
inline constexpr std::string_view CSV_HEADER = "kind,value,package,tolerance,part_number,file,esl,esr,cp,q,q_at";

struct CsvRead {
    std::optional<PartsTable> table;
    std::size_t line = 0;  // of the error, from 1; 0 for the whole text
    std::string error;
    std::vector<std::size_t> part_lines;  // the line of each part of the table
};
CsvRead read_parts_csv(std::string_view text);

// The table as CSV that reads back to the same table: the header, then
// each part in the table's order, numbers in their shortest exact text.
std::string parts_csv(const PartsTable& table);

}  // namespace parts
