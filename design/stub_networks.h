#pragma once
// Matching with microstrip: a line from the load (the transistor's side)
// and a stub in shunt at its far end, open or shorted through a via, the
// 50-ohm port across the stub (single-stub shunt tuning). The line's length
// brings the load's conductance to the port's; the stub cancels what
// susceptance is left. Two lengths of line do it, each with an open or a
// shorted stub: four solutions, weighed as the L-sections' are.
#include <complex>
#include <string>
#include <vector>

#include "design/line_element.h"
#include "design/schematic.h"

namespace design {

// Electrical lengths in radians, each in [0, pi): the line from the load,
// then the stub at its far end.
struct StubMatch {
    double line_rad = 0, stub_rad = 0;
};

// Ideal lossless lines of z_line and z_stub ohms matching `load` to r0
// ohms: the line's two lengths (fewer where the line cannot bring the
// load's conductance to 1 / r0), the stub's for the end asked for.
std::vector<StubMatch> single_stub(std::complex<double> load, double r0, double z_line, double z_stub, LineEnd end);

// The other order: the stub across the load, then the line to the port
// (the lengths of the line from the port, the stub's). The line must bring
// 50 ohms to the load's conductance: a line of 50 ohms does only where that
// is 1/50 S already.
std::vector<StubMatch> stub_then_line(std::complex<double> load, double r0, double z_line, double z_stub, LineEnd end);

// The widths a board etches: from 0.1 mm to five heights.
inline constexpr double NARROWEST_M = 0.1e-3, WIDEST_H = 5;

struct LineNetworks {
    // Each solution's elements in signal order, from the port side when
    // `from_port` (the input network), else from the transistor.
    std::vector<std::vector<Element>> solutions;
    std::vector<std::string> labels;  // "OPEN STUB 1", "SHORTED STUB 2"; the line at the port: "LINE, OPEN 1"
    std::string error;
};

struct StubRequest {
    lines::Substrate substrate;
    double line_z0 = 50, stub_z0 = 50;  // ohms asked for
    double f_hz = 0;                    // F
    bool open_only = false;             // no shorted stub (the DC path of a bias feed)
};

// The stub networks that match `load` (the transistor's side, conjugated
// as the solvers take it) to 50 ohms, as microstrip on the board: the stub
// across the port; with `both_orders` (line-l, as an L-section's two
// arrangements) also the line from the port and the stub across the load.
LineNetworks stub_networks(const StubRequest& request, std::complex<double> load, Stage stage, bool from_port,
                           bool both_orders = false);

}  // namespace design
