#pragma once
// The syntax of a number, the same for typed answers and file fields.
#include <string_view>

namespace console::detail {

struct NumberField {
    enum Outcome { good, bad, overflow } outcome = bad;
    float value = 0;
};

// `text` holds no blanks or tabs (they are ignored inside a typed number);
// empty text is 0. An optional sign, digits with an optional point, and an
// optional exponent of "E" or "D" (either case), an optional sign and digits.
NumberField read_number_text(std::string_view text);

}  // namespace console::detail
