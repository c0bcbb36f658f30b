#pragma once
// The fields of the design's CSV texts: a comma, then the number in its
// shortest exact text, or nothing where there is no finite value.
#include <optional>
#include <string>

namespace design {

void append_field(std::string& line, double value);
void append_field(std::string& line, const std::optional<double>& value);

}  // namespace design
