#pragma once
// Comparing a solver's element with an expected reactance, or with "open".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "matching/values.h"
#include "numeric/checked.h"

namespace matching_test {

using Expected = std::optional<double>;  // nullopt: an open shunt element
inline constexpr std::nullopt_t OPEN = std::nullopt;

// Within half a unit of the printed second decimal (relative for values
// beyond single precision's seven digits there).
inline void expect_element(const matching::Element& e, Expected X, const char* name) {
    SCOPED_TRACE(name);
    if (!X) {
        EXPECT_TRUE(e.open);
        return;
    }
    EXPECT_FALSE(e.open);
    EXPECT_NEAR(e.X, *X, std::max(0.005, 1e-6 * std::abs(*X)));
}

// The fault a result stopped at, by its message; nullptr for none.
template <class Value>
void expect_stop(const numeric::Stop<Value>& stop, const char* fault) {
    if (fault)
        EXPECT_EQ(numeric::message(stop.fault), fault);
    else
        EXPECT_FALSE(stop) << numeric::message(stop.fault);
}

}  // namespace matching_test
