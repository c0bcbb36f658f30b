#pragma once
// Source and load terminations: an impedance normalised to Z0 and its
// reflection coefficient.
#include "kestrel/state.h"

namespace kestrel {

// The reflection coefficient (z - 1) / (z + 1) of a normalised impedance.
Reflection reflection_of(Complex z);

}  // namespace kestrel
