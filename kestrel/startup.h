#pragma once
// Start-up texts and the device entry that start-up and NEW share.
#include "kestrel/state.h"

namespace kestrel {

// NEW: the two reminder lines, then the device entry, without clearing.
void NewDevice(State& s);

}  // namespace kestrel
