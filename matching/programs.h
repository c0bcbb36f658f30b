#pragma once
// The three matching programs: each one the frame with its own table.
#include "matching/frame.h"

namespace matching {

extern const FrameTable WREN;    // L-section
extern const FrameTable HERON;   // pi network
extern const FrameTable PLOVER;  // minimum-Q tee

}  // namespace matching
