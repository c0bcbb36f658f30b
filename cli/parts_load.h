#pragma once
// The parts table a design buys from (--parts): a generic table by name or
// a user's CSV table read from its file, with the points of each measured
// file its rows name (a Touchstone two-port of the part mounted in series,
// at 50 ohms).
#include <memory>
#include <string>
#include <vector>

#include "parts/measured.h"
#include "parts/part.h"

namespace kestrel::cli {

using MeasuredPoints = std::vector<std::vector<parts::MeasuredPoint>>;

struct PartsLoad {
    std::shared_ptr<const parts::PartsTable> table;  // none: `error`
    // In the table's order, empty for a part of a model; none when no row
    // names a file.
    std::shared_ptr<const MeasuredPoints> measured;
    std::string error;  // "FILE:LINE: message", as a file error says it
};

// "0402", "0603" or the path of a user's table.
PartsLoad load_parts_table(const std::string& name);

// Where a measured part's points do not cover from_hz to to_hz (the
// design's band): the message, else empty.
std::string measured_coverage(const PartsLoad& load, const std::string& name, double from_hz, double to_hz);

}  // namespace kestrel::cli
