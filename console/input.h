#pragma once
// Prompted input: one typed line taken apart into comma-separated fields
// (here, pure), and the prompt loop that asks for it (prompt.h).
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "console/prompt.h"
#include "console/value.h"

namespace console {

// How a typed line reads for the given item kinds.
struct ParsedLine {
    enum Outcome { good, bad, overflow } outcome = bad;
    std::vector<Value> values;  // one per item when good
};
ParsedLine parse_typed_line(std::string_view line, std::span<const Kind> kinds);

// The longest answer taken; a longer line is a bad answer.
inline constexpr std::size_t LONGEST_ANSWER = 255;

}  // namespace console
