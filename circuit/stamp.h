#pragma once
// A part at one frequency as the nodal analysis adds it in: the indefinite
// admittance matrix between its terminals (each row sums to zero: the
// currents into the terminals depend only on the voltages between them)
// and the correlation of the noise currents into them (divided by 2 k T0).
// A two-terminal part of admittance y stamps [[y, -y], [-y, y]]; an n-port
// of port admittance Y and noise CY stamps T Y T^T and T CY T^H with
// T = [I; -1 ... -1], the common terminal carrying minus the sum of the
// ports' currents.
#include <optional>

#include "circuit/circuit.h"

namespace circuit {

struct Stamp {
    Matrix y;                  // terminals x terminals, in the part's node order
    std::optional<Matrix> cy;  // none: the part's data has no noise here
    bool short_circuit = false;  // a two-terminal part of zero impedance (y not finite)
};

// None when an n-port's table has no data at freq_hz. Resistances are at
// 290 K.
std::optional<Stamp> stamp(const Part& part, double freq_hz);

// The admittance of a two-terminal part at omega, its loss in series;
// none for zero impedance (an ideal inductor at 0 Hz or of 0 H, a resistor
// of 0 ohms).
std::optional<Complex> two_terminal_admittance(const Part& part, double omega);

// The indefinite form of a port matrix (Y or CY, n x n) for n + 1
// terminals, the common terminal last.
Matrix indefinite(const Matrix& ports);

}  // namespace circuit
