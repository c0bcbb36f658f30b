#pragma once
// Source and load terminations: an impedance normalised to Z0 and its
// reflection coefficient.
#include "kestrel/two_port.h"

namespace kestrel {

// The reflection coefficient (z - 1) / (z + 1) of a normalised impedance.
Reflection reflection_of(Complex z);

// A normalised impedance in ohms.
Complex in_ohms(Complex z, float Z0);

}  // namespace kestrel
