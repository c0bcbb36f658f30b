#include "cli/option_words.h"

namespace kestrel::cli {

OptionWord split_option(const std::string& arg) {
    OptionWord w{arg, "", false};
    const std::size_t eq = arg.find('=');
    const bool inline_value = arg.rfind("--", 0) == 0 && eq != std::string::npos;
    if (inline_value) w.value = arg.substr(eq + 1), w.name = arg.substr(0, eq);
    if (w.name.size() > 2 && w.name.rfind("-o", 0) == 0 && w.name[2] != '-') w.value = w.name.substr(2), w.name = "-o";
    w.has_value = inline_value || (w.name == "-o" && arg != "-o");
    return w;
}

std::string take_value(Takes takes, const std::vector<std::string>& args, std::size_t& i, OptionWord& word) {
    if (takes == Takes::nothing && word.has_value) return "option '" + word.name + "' takes no argument";
    if (word.has_value) return "";
    // A count, not the FILE that may follow: FILE and the options come in any order.
    const bool next_is_value = i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] >= '0' && args[i + 1][0] <= '9';
    if (takes == Takes::maybe_next && next_is_value) word.value = args[++i], word.has_value = true;
    if (takes != Takes::value) return "";
    if (i + 1 == args.size()) return "option '" + word.name + "' requires an argument";
    word.value = args[++i];
    word.has_value = true;
    return "";
}

}  // namespace kestrel::cli
