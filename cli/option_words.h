#pragma once
// The words of a command line that are options, as both of kestrel's
// command lines (the band side's and the design's) read them from their
// option tables: "--name=VALUE", "-oFILE", or a name whose value is the
// next argument.
#include <cstddef>
#include <string>
#include <vector>

namespace kestrel::cli {

enum class Takes {
    nothing,
    value,        // attached or the next argument
    maybe_value,  // only as --name=VALUE
    maybe_next,   // attached, or the next argument when that is not an option; else none
};

// One option as typed: its name and the value attached to it, if any.
struct OptionWord {
    std::string name, value;
    bool has_value = false;  // attached, or the next argument taken
};

OptionWord split_option(const std::string& arg);

// The option at args[i] looked up in a table of entries with `name` and
// `takes`, its value taken from the next argument where it needs one (`i`
// moves past it). `option` is null and `error` says why when it cannot be
// taken.
template <class Option>
struct TakenOption {
    const Option* option = nullptr;
    OptionWord word;
    std::string error;
};

// The error for a word whose option takes `takes`, after taking the next
// argument as its value where it needs one; empty when there is none.
std::string take_value(Takes takes, const std::vector<std::string>& args, std::size_t& i, OptionWord& word);

template <class Option, std::size_t N>
TakenOption<Option> take_option(const Option (&options)[N], const std::vector<std::string>& args, std::size_t& i) {
    TakenOption<Option> taken;
    taken.word = split_option(args[i]);
    for (const Option& o : options)
        if (!taken.option && taken.word.name == o.name) taken.option = &o;
    if (!taken.option) {
        taken.error = "unrecognized option '" + args[i] + "'";
        return taken;
    }
    taken.error = take_value(taken.option->takes, args, i, taken.word);
    if (!taken.error.empty()) taken.option = nullptr;
    return taken;
}

}  // namespace kestrel::cli
