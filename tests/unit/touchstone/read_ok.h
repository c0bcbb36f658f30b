#pragma once
// A text the reader must take: its data, or a failure that shows the text.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "touchstone/touchstone.h"

namespace touchstone {

inline Data read_ok(const std::string& text) {
    Reading read = touchstone::read(text);
    EXPECT_TRUE(read.ok) << message(read.error) << "\n" << text;
    return std::move(read.data);
}

}  // namespace touchstone
