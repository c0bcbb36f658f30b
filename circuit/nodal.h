#pragma once
// Nodal analysis of a circuit at one frequency: every part's stamp added
// into the admittance matrix of the nodes (a part of zero impedance joins
// its two nodes into one), the ports terminated in their reference
// resistances, one LU factorisation. It gives the S-parameters between
// the ports and the correlation of the noise voltages the parts' noise
// currents leave at the terminated ports; two_port.h turns a circuit of two
// ports into a noisy two-port.
#include <vector>

#include "circuit/circuit.h"

namespace circuit {

enum class Fault {
    none,
    no_ports,  // the circuit has no port
    no_data,   // an n-port's table has no data at the frequency
    singular,  // the node equations have no one solution (a floating node)
};

struct Solution {
    double freq_hz = 0;
    Fault fault = Fault::none;
    std::vector<double> z0;  // the ports' references, ohms
    // S_jk, against the ports' references: b_j = S_jk a_k.
    Matrix s;
    // <v_j v_k*> / (2 k T0) of the noise voltages at the ports, each
    // terminated in a noiseless resistance of its reference.
    Matrix cv;
    bool has_noise = false;  // every part's noise is known at this frequency
};

Solution analyse(const Circuit& circuit, double freq_hz);

}  // namespace circuit
