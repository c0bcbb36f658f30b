#pragma once
// A microstrip line of the design: a line in series from one node to the
// next, or a stub in shunt from a node, its far end open or through a via
// to ground. Its two-port at each frequency is the line's own (lines/:
// the impedance and propagation with dispersion and loss), with the
// thermal noise of its loss; an open end is longer by its fringing field's
// extension, a shorted end has the via's inductance in series with it.
#include <complex>
#include <string>
#include <vector>

#include "lines/substrate.h"
#include "twoport/noisy_twoport.h"

namespace design {

enum class LineEnd { through, open, shorted };

// The via a shorted stub ends in: a plated hole of this radius.
inline constexpr double VIA_RADIUS_M = 0.15e-3;

struct Line {
    std::string ref;  // "TL1", "TL2": numbered in signal order
    lines::Substrate substrate;
    double width = 0, length = 0;  // metres, as etched (an open end's extension not included)
    double z0 = 50;                // ohms asked for at F
    LineEnd end = LineEnd::through;
    double f_hz = 0;               // F, where the length was set
    // The via's inductance (henries), for a shorted stub.
    double via_l() const;
    // The via's element in the netlist: "LVTL2".
    std::string via_ref() const { return "LV" + ref; }
};

// The line's impedance and effective permittivity at F, for the netlist's
// lossless line: Z0 and the delay of its length.
double line_z0_at_f(const Line& line);
double line_delay_at_f(const Line& line);

// A stub's input impedance at omega (its end and via included).
std::complex<double> stub_impedance(const Line& line, double omega);
// The element's two-port at omega: a series line's chain matrix, or the
// stub in shunt; with the thermal noise of its loss at 290 K.
twoport::NoisyTwoPort line_twoport(const Line& line, double omega);
// The same as an admittance matrix: 2 x 2 for a line in series (its two
// ends against ground), 1 x 1 for a stub.
std::vector<std::complex<double>> line_admittance(const Line& line, double omega);

}  // namespace design
