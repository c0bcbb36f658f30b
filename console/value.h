#pragma once
// What an answer or a file field holds: a number or a text.
#include <string>
#include <variant>

namespace console {

enum class Kind { number, text };
using Value = std::variant<float, std::string>;

}  // namespace console
