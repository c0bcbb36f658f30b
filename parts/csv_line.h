#pragma once
// One line of a CSV table as its fields, and a field's text as a line
// writes it: fields are separated by commas; a field that holds a comma,
// a quote or spaces at its ends is quoted ("a ""b"", c"). Unquoted fields
// lose the spaces around them. Pure.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parts {

struct CsvFields {
    std::vector<std::string> fields;
    std::string error;  // a quote not closed, text after a closing quote
};

CsvFields split_csv_line(std::string_view line);
std::string csv_field(std::string_view text);

}  // namespace parts
