#pragma once
// The device's input and output reflection coefficients for given
// terminations, and the impedance a reflection coefficient stands for.
#include "kestrel/state.h"

namespace kestrel {

// S11 + S12 S21 GAMMAL / (1 - S22 GAMMAL).
Reflection gamma_in(const TwoPortData& S, const Reflection& GAMMAL);
// S22 + S12 S21 GAMMAS / (1 - S11 GAMMAS).
Reflection gamma_out(const TwoPortData& S, const Reflection& GAMMAS);
// Z0 (1 + gamma) / (1 - gamma), in ohms.
Complex impedance_of(const Reflection& gamma, float Z0);

}  // namespace kestrel
