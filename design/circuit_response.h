#pragma once
// The amplifier's figures at one frequency from its circuit of nodes, by
// nodal analysis: the path of a circuit that is no cascade. A design that
// is one takes analysis.h's cascade, the fast path; the two agree.
#include <optional>

#include "design/amplifier_circuit.h"
#include "design/analysis.h"

namespace design {

// None where the circuit has no solution at freq_hz (no data there, a
// floating node).
std::optional<PointResponse> respond(const AmplifierCircuit& amplifier, double freq_hz);

}  // namespace design
