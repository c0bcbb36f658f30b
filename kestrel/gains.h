#pragma once
// The gain formulas, each from the S-parameters and the terminations'
// reflection coefficients. Each result is a checked single: a formula
// without a finite value raises console::ArithmeticFault.
#include "kestrel/state.h"

namespace kestrel {

// Transducer power gain GT (linear) for the source and load given.
float transducer_gain(const TwoPortData& S, const Reflection& GAMMAS, const Reflection& GAMMAL);
inline float transducer_gain(const State& s) { return transducer_gain(s.device.two_port, s.T.GAMMAS, s.T.GAMMAL); }

// Unilateral transducer gain GTU (S12 taken as 0).
float unilateral_transducer_gain(const TwoPortData& S, const Reflection& GAMMAS,
                                 const Reflection& GAMMAL);
// Maximum unilateral gain GUMAX.
float maximum_unilateral_gain(const TwoPortData& S);

// The unilateral figure of merit and the bounds of GT / GTU it gives.
struct FigureOfMerit {
    float U = 0, UL = 0, UH = 0;
};
FigureOfMerit figure_of_merit(const TwoPortData& S);

// The voltage gain AV = S21 (1 + GAMMAL) / ((1 - S22 GAMMAL)(1 + GAMMAIN)).
struct VoltageGain {
    float re = 0, im = 0, mag = 0, phase = 0;
};
VoltageGain voltage_gain(const TwoPortData& S, const Reflection& GAMMAL, const Reflection& GAMMAIN);

// Operating power gain GP for the load, available power gain GA for the source.
float power_gain(const TwoPortData& S, const Reflection& GAMMAL);
float available_gain(const TwoPortData& S, const Reflection& GAMMAS);

}  // namespace kestrel
