#pragma once
// The finished amplifier as a circuit of nodes (circuit/circuit.h): the
// input port's node "in", the output port's "out", ground "0", and between
// them the schematic's parts and the transistor X1 (port 1, port 2, its
// common terminal on ground), a part of finite Q as its ideal part and its
// loss resistor in series through a node of their own, a bought part with
// its model's elements (schematic.h) named from its reference: LC1 in
// series, RC1 its loss, CL2 across; a measured part as the two-port XC1
// from its node to the next, its common terminal on ground, of the series
// impedance its data show at the device table's frequencies; a line TL1 as
// the n-port of its admittance there (a series line's two ends, a stub's
// one, against ground). Nodes n1, n2, ...
// are numbered as the parts are met in signal order. The netlist and the
// report's parts list are written from it; a circuit that is no cascade
// (a part from the common terminal, a bias feed) is analysed by nodal
// analysis, and the schematic's cascade stays the fast path for a design
// that is one (the two agree: tests/unit/design).
#include <memory>
#include <optional>
#include <vector>

#include "circuit/circuit.h"
#include "design/band_input.h"
#include "design/schematic.h"

namespace design {

// What a part of the circuit is in the design: a part, its loss resistor,
// another element of a bought part's model (its series inductance, its
// capacitance across), the transistor, and the feedback inductor from the
// transistor's common terminal to ground (degeneration.h), a microstrip
// line (its element's `line`, a shorted stub's via in it).
enum class Role { part, loss, model, device, feedback, line };

struct CircuitRole {
    Role role = Role::part;
    std::size_t element = 0, index = 0;  // the schematic's element and its part (part and loss)
};

struct AmplifierCircuit {
    circuit::Circuit circuit;
    std::vector<CircuitRole> roles;  // one per part of the circuit, in its order
    // The same circuit as a chain of series and shunt elements around the
    // transistor, where it is one, each part where its role says: the fast
    // path of the analyses that repeat it (a tolerance run). None: the
    // circuit is analysed by its nodes (as one with series feedback is).
    std::optional<Schematic> cascade;
};

// The parts a tolerance run varies, in signal order: the circuit's parts
// of Role::part and Role::feedback (a part's loss resistor keeps its value;
// a measured part is its data and does not vary).
std::vector<std::size_t> varied_parts(const AmplifierCircuit& amplifier);

// The transistor's data at every frequency of the band, for the nodal
// analysis (noise where the band has noise parameters).
std::shared_ptr<const circuit::NPortTable> device_table(const BandInput& band);

// With its cascade form, the schematic itself; with a degeneration
// inductor, X1's common terminal is node "ne", the inductor from it to
// ground, and no cascade form. A feed's choke and bypass meet at the
// supply node of its terminal, "vb" or "vc" (bias.h).
AmplifierCircuit amplifier_circuit(const Schematic& schematic, std::shared_ptr<const circuit::NPortTable> device,
                                   const std::optional<Part>& degeneration = std::nullopt);

}  // namespace design
