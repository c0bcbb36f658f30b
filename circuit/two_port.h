#pragma once
// A solved circuit of two ports as a noisy two-port (twoport/noisy_twoport.h):
// its chain matrix and the chain form of its noise, from which twoport/
// gives the noise parameters (Fmin, Γopt, Rn) and the noise figure from
// any source. With both ports terminated in z0 the noise voltages v1, v2
// at the ports fix the chain-form sources: [v; i] = [V1; I1] - A [V2; -I2]
// with I1 = -V1 / z0, I2 = -V2 / z0, so CA = M CV M^H,
// M = [[1, -(A + B / z0)], [-1 / z0, -(C + D / z0)]].
#include <optional>

#include "circuit/nodal.h"
#include "twoport/noisy_twoport.h"

namespace circuit {

// None unless the solution has no fault, two ports and one reference
// resistance for both. The noise is zero where the solution has none.
std::optional<twoport::NoisyTwoPort> as_two_port(const Solution& solution);

}  // namespace circuit
