// The names Touchstone files go by.
#include <cctype>
#include <charconv>

#include "touchstone/touchstone.h"

namespace touchstone {

// ".ts", or ".s" + a port count + "p" (".s2p", ".s1p", ".s12p"), in any case.
bool touchstone_name(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string type;
    for (char c : name.substr(dot + 1)) type += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (type == "ts") return true;
    if (type.size() < 3 || type.front() != 's' || type.back() != 'p') return false;
    for (std::size_t k = 1; k + 1 < type.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(type[k]))) return false;
    return true;
}

std::optional<long> named_ports(std::string_view name) {
    if (!touchstone_name(name)) return std::nullopt;
    const std::string_view type = name.substr(name.rfind('.') + 1);
    if (type.size() < 3) return std::nullopt;  // ".ts"
    long ports = 0;
    const auto [end, ec] = std::from_chars(type.data() + 1, type.data() + type.size() - 1, ports);
    if (ec != std::errc() || end != type.data() + type.size() - 1 || ports < 1) return std::nullopt;
    return ports;
}

}  // namespace touchstone
