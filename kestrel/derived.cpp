// The quantities every analysis takes from the S-parameters; each is a
// single of its own before the next one reads it.
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/precision.h"

namespace kestrel {

void DerivedQuantities(State& s) {
    TwoPortData& dev = s.device.two_port;
    const Complex S11 = dev.S(1, 1).z(), S12 = dev.S(1, 2).z(), S21 = dev.S(2, 1).z(), S22 = dev.S(2, 2).z();
    // Written into copies first: a product beyond single precision leaves
    // the quantities of the last complete entry as they were.
    const Complex S12S21 = S12 * S21;
    const Complex S11S22 = S11 * S22;
    const Complex DELTA = S11S22 - S12S21;
    const Complex C2 = S22 - DELTA * conj(S11);
    const Complex C1 = S11 - DELTA * conj(S22);
    dev.S12S21 = S12S21;
    dev.S11S22 = S11S22;
    dev.DELTA = DELTA;
    dev.C2 = C2;
    dev.C1 = C1;
}

}  // namespace kestrel
