#include "numeric/shortest_text.h"

#include <charconv>

namespace numeric {

void append_shortest(std::string& out, double value) {
    if (value == 0) value = 0;  // no "-0"
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec == std::errc()) out.append(buffer, end);
}

std::string shortest_text(double value) {
    std::string out;
    append_shortest(out, value);
    return out;
}

}  // namespace numeric
