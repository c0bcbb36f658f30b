// The quantities every analysis takes from the S-parameters; each is a
// single of its own before the next one reads it.
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/precision.h"

namespace kestrel {

TwoPortData with_derived_quantities(TwoPortData dev) {
    const Complex S11 = dev.S(1, 1).z(), S12 = dev.S(1, 2).z(), S21 = dev.S(2, 1).z(), S22 = dev.S(2, 2).z();
    dev.S12S21 = S12 * S21;
    dev.S11S22 = S11 * S22;
    dev.DELTA = dev.S11S22 - dev.S12S21;
    dev.C2 = S22 - dev.DELTA * conj(S11);
    dev.C1 = S11 - dev.DELTA * conj(S22);
    return dev;
}

numeric::Fault DerivedQuantities(State& s) {
    // A product beyond single precision leaves the quantities of the last
    // complete entry as they were.
    const auto derived = checked([&] { return with_derived_quantities(s.device.two_port); });
    if (derived) s.device.two_port = derived.value;
    return derived.fault;
}

}  // namespace kestrel
