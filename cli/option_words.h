#pragma once
// The words of a command line that are options, as kestrel's option table
// reads them: "--name=VALUE", "-oFILE", or a name whose value is the next
// argument.
#include <cstddef>
#include <string>
#include <vector>

namespace kestrel::cli {

enum class Takes {
    nothing,
    value,        // attached or the next argument
    maybe_value,  // only as --name=VALUE
    maybe_next,   // attached, or the next argument when it starts with a digit; else none
};

// One option as typed: its name and the value attached to it, if any.
struct OptionWord {
    std::string name, value;
    bool has_value = false;  // attached, or the next argument taken
};

OptionWord split_option(const std::string& arg);

// The error for a word whose option takes `takes`, after taking the next
// argument as its value where it needs one (`i` moves past it); empty when
// there is none.
std::string take_value(Takes takes, const std::vector<std::string>& args, std::size_t& i, OptionWord& word);

}  // namespace kestrel::cli
