#pragma once
// Which parts of a table a design may use for a wanted value: the table's
// values of a kind around it, never a value outside the table's range.
// Pure.
#include <cstddef>
#include <functional>
#include <vector>

#include "parts/part.h"

namespace parts {

struct NearRequest {
    Kind kind = Kind::C;
    double wanted = 0;       // farads, henries or ohms
    std::size_t each_side = 1;  // values below and above the nearest one
    // Parts that resonate at or below this frequency (hertz) are left out
    // first, as if the table had none of them; 0: none left out.
    double resonance_above_hz = 0;
    // The parts the caller allows (values of a series, a package); empty:
    // all. Left out first, as the resonance.
    std::function<bool(const Part&)> keep;
};

// The parts of the kind whose values are the nearest one to `wanted` (on
// a logarithmic scale, a tie to the lower) and up to `each_side` distinct
// values on either side of it, in rising order of value, parts of the
// same value in the table's order. None when `wanted` lies outside the
// lowest and highest value of the parts kept (or is not a positive
// number), or when the table has none of the kind.
std::vector<const Part*> parts_near(const PartsTable& table, const NearRequest& request);

// The lowest and highest value of the kind's parts; {0, 0} when none.
struct ValueRange {
    double lowest = 0, highest = 0;
};
ValueRange value_range(const PartsTable& table, Kind kind);

}  // namespace parts
