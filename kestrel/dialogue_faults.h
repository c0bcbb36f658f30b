#pragma once
// The dialogues that still end on a fault as an exception: the entry forms
// and the sweep. Their fault reaches the menu (or the device entry's loop)
// as console::ArithmeticFault, whose handler shows the message; the
// analyses return theirs as values instead.
#include <string>

#include "console/fault.h"
#include "kestrel/precision.h"

namespace kestrel {

// The fault raised as console::ArithmeticFault.
[[noreturn]] inline void raise_fault(numeric::Fault fault) {
    throw console::ArithmeticFault{std::string(numeric::message(fault))};
}

// The value of the formulas, or their fault raised before anything is
// stored.
template <class Formulas>
auto or_fault(const Formulas& formulas) {
    auto result = checked(formulas);
    if (!result) raise_fault(result.fault);
    return result.value;
}

}  // namespace kestrel
