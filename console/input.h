#pragma once
// Prompted input: one typed line taken apart into comma-separated fields.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace console {

enum class Kind { number, text };
using Value = std::variant<float, std::string>;

// Shows the prompt and "? ", reads one line, returns one value per item;
// bad typing gets "Redo from start" and the prompt again.
std::vector<Value> prompt_input(std::string_view prompt, std::initializer_list<Kind> kinds);
// One number, or one text, with the given prompt.
float input_number(std::string_view prompt = "");
std::string input_text(std::string_view prompt = "");

// The pure part: how a typed line reads for the given item kinds.
struct ParsedLine {
    enum Outcome { good, bad, overflow } outcome = bad;
    std::vector<Value> values;  // one per item when good
};
ParsedLine parse_typed_line(std::string_view line, std::span<const Kind> kinds);

// The longest answer taken; a longer line is a bad answer.
inline constexpr std::size_t LONGEST_ANSWER = 255;

}  // namespace console
