#include "console/table_text.h"

#include <cmath>

#include "console/number_text.h"

namespace console::table {

std::string shown(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    if (!std::isfinite(rounded) || std::fabs(rounded) > 3e38) return "-";
    return number_text(static_cast<float>(rounded));
}

std::string shown(const std::optional<double>& value, int decimals) {
    return value ? shown(*value, decimals) : "-";
}

void column(std::string& line, const std::string& text, int width) {
    if (static_cast<int>(text.size()) < width) line.append(static_cast<std::size_t>(width) - text.size(), ' ');
    else line += ' ';
    line += text;
}

}  // namespace console::table
