#include "kestrel/terminations.h"

#include "kestrel/precision.h"

namespace kestrel {

Reflection reflection_of(Complex z) {
    // The parts of z - 1 and z + 1 are singles of their own when handed over.
    const Complex g = Complex{single(Wide(z.re) - 1), z.im} / Complex{single(Wide(z.re) + 1), z.im};
    return Reflection{g.re, g.im, mag(g), ang(g)};
}

Complex in_ohms(Complex z, float Z0) { return scaled(z, Z0); }

}  // namespace kestrel
