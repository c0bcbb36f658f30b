#pragma once
// Pictures: numeric fields ("####.##"), text fields ("\  \") and literals.
#include <span>
#include <string>
#include <string_view>

#include "console/output.h"

namespace console {

// The characters the items give through the picture, as one statement.
std::string format_picture(std::string_view picture, std::span<const Item> items);

}  // namespace console
