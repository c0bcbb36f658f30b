#include "cli/match_options.h"

#include "cli/design_outputs.h"

namespace kestrel::cli::match_option {

std::string elements(Request& r, const std::string& name, const std::string& value) {
    const auto n = parse_whole_number(value, broadband::MOST_PARTS);
    if (!n || *n == 0)
        return "invalid argument '" + value + "' for '" + name + "' (a count of parts, 1 to " +
               std::to_string(broadband::MOST_PARTS) + ")";
    r.elements = static_cast<int>(*n);
    return "";
}

bool writes(const std::string& option) {
    return option == MAIN_OUTPUT || option == "--netlist" || option == "--s2p" || option == "--svg";
}

std::string finish(Request& r) {
    if (!r.has("--from") || !r.has("--to")) return "'--match' needs '--from' and '--to'";
    return "";
}

}  // namespace kestrel::cli::match_option
