#include "cli/line_network_options.h"

#include "cli/option_values.h"
#include "design/matching_networks.h"

namespace kestrel::cli::line_network_option {

std::string line_z0(Request& r, const std::string& name, const std::string& value) {
    const auto comma = value.find(',');
    const auto through = parse_decimal(value.substr(0, comma));
    const auto stub = comma == std::string::npos ? through : parse_decimal(value.substr(comma + 1));
    if (!through || !stub || !(*through > 0) || !(*stub > 0))
        return "invalid impedance for '" + name + "': '" + value + "' (ohms above 0: Z1 or Z1,Z2)";
    r.design.network.line_z0 = *through;
    r.design.network.stub_z0 = comma == std::string::npos ? 50.0 : *stub;
    return "";
}

std::string finish(Request& r) {
    const design::Network n = r.design.network.network;
    const std::string word = design::network_word(n);
    if (!design::network_of_lines(n)) {
        if (r.has("--substrate") || r.has("--line-z0"))
            return "'--substrate' and '--line-z0' go with '--network stub' or '--network line-l'";
        return "";
    }
    if (!r.has("--substrate")) return "'--network " + word + "' needs '--substrate'";
    if (r.has("--q")) return "'--q' goes with '--network pi' or '--network tee'";
    r.design.network.substrate = r.line.substrate;
    return "";
}

}  // namespace kestrel::cli::line_network_option
