#pragma once
// Reading fields and lines from the bytes of a text file; the pure core of
// the file input operations. A line ends at CR, CR LF or LF alone.
#include <cstddef>
#include <string>
#include <string_view>

namespace console {

class FieldReader {
public:
    // Everything from a Ctrl-Z byte on is not part of the file.
    explicit FieldReader(std::string bytes);
    bool at_end() const;
    // Each throws PastEnd when no characters remain where a field begins.
    float read_number();
    std::string read_text();
    std::string read_line();
    // The number of the line the next character belongs to, from 1.
    int line_number() const { return line_; }

    struct PastEnd {};
    // A number field holding something that is not a number.
    struct BadNumber {};
    // A number field beyond single precision (a BadNumber too).
    struct TooLarge : BadNumber {};

private:
    void skip_line_end();
    std::string bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace console
