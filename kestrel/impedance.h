#pragma once
// The device's input and output reflection coefficients for given
// terminations, and the impedance a reflection coefficient stands for.
// The formulas record their faults in the innermost numeric::FaultScope.
#include "kestrel/two_port.h"
#include "numeric/checked.h"

namespace kestrel {

// S11 + S12 S21 GAMMAL / (1 - S22 GAMMAL).
Reflection gamma_in(const TwoPortData& dev, const Reflection& GAMMAL);
// S22 + S12 S21 GAMMAS / (1 - S11 GAMMAS).
Reflection gamma_out(const TwoPortData& dev, const Reflection& GAMMAS);
// Z0 (1 + gamma) / (1 - gamma), in ohms.
Complex impedance_of(const Reflection& gamma, float Z0);

// ZI and ZO: the reflection coefficient looking into one port and its
// impedance in ohms.
struct PortImpedance {
    enum class Value { GAMMA, Z };
    Reflection GAMMA;
    Complex Z;
    numeric::Stop<Value> stop;
};
PortImpedance input_impedance(const TwoPortData& dev, const Reflection& GAMMAL);
PortImpedance output_impedance(const TwoPortData& dev, const Reflection& GAMMAS);

}  // namespace kestrel
