#pragma once
// A circuit: parts between named nodes (node "0" is ground), and the ports
// at which it is seen, each a node against ground with its reference
// resistance. What the nodal analysis (nodal.h) solves at a frequency and a
// netlist is written from.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/nport_table.h"

namespace circuit {

using Node = std::size_t;  // an index into Circuit::nodes
inline constexpr Node GROUND = 0;

// R, L and C are two-terminal parts; an n-port has a node per port and,
// last, its common terminal. A new kind is a new stamp (stamp.h): its
// admittance and noise between its terminals at each frequency.
enum class Kind { R, L, C, nport };

struct Part {
    Kind kind = Kind::R;
    std::string name;         // "R1", "X1": unique in its circuit
    std::vector<Node> nodes;  // the terminals
    double value = 0;         // ohms, henries or farads
    double loss = 0;          // ohms in series with an L or a C; 0 ideal
    std::shared_ptr<const NPortTable> table;  // an n-port's data
};

struct Port {
    Node node = GROUND;
    double z0 = 50.0;  // ohms, real
};

struct Circuit {
    std::vector<std::string> nodes{"0"};  // names; ground first
    std::vector<Part> parts;
    std::vector<Port> ports;  // port 1 first
};

std::optional<Node> find_node(const Circuit& circuit, std::string_view name);
// The node of that name, added when the circuit has none yet.
Node node(Circuit& circuit, std::string_view name);

Part resistor(std::string name, Node a, Node b, double ohms);
Part inductor(std::string name, Node a, Node b, double henries, double loss = 0);
Part capacitor(std::string name, Node a, Node b, double farads, double loss = 0);
// Port k of the table between ports[k] and common.
Part nport(std::string name, std::vector<Node> ports, Node common, std::shared_ptr<const NPortTable> table);
// A three-terminal device (a transistor) given as a two-port: port 1
// between in and common, port 2 between out and common.
Part three_terminal(std::string name, Node in, Node out, Node common, std::shared_ptr<const NPortTable> table);

}  // namespace circuit
