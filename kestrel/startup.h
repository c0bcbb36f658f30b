#pragma once
// Start-up texts and the device entry that start-up and NEW share.
#include <array>
#include <string_view>

#include "kestrel/state.h"

namespace kestrel {

// The credit box, sixteen lines of 51 characters.
const std::array<std::string_view, 16>& credits_box();

// NEW: the two reminder lines, then the device entry, without clearing.
void NewDevice(State& s);

}  // namespace kestrel
