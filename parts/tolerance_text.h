#pragma once
// A tolerance's text in a parts table: a percent ("5%", "0.5%") or an
// amount in the kind's unit with an SI prefix ("0.1pF", "0.2nH",
// "0.5ohm"); the prefixes f, p, n, u, m, k and M. Pure.
#include <optional>
#include <string>
#include <string_view>

#include "parts/part.h"

namespace parts {

// A number's whole text as a double: finite, nothing after it.
std::optional<double> number_text(std::string_view text);

struct ToleranceRead {
    std::optional<Tolerance> tolerance;
    std::string error;
};
ToleranceRead read_tolerance(std::string_view text, Kind kind);
// The text that reads back to the same tolerance.
std::string tolerance_text(const Tolerance& tolerance, Kind kind);

}  // namespace parts
