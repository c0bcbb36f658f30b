#include "design/csv_field.h"

#include <cmath>

#include "numeric/shortest_text.h"

namespace design {

void append_field(std::string& line, double value) {
    line += ',';
    if (std::isfinite(value)) numeric::append_shortest(line, value);
}

void append_field(std::string& line, const std::optional<double>& value) {
    if (value) append_field(line, *value);
    else line += ',';
}

}  // namespace design
