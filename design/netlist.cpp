// The finished amplifier as a SPICE netlist: comment lines, then one line
// per part of its circuit (amplifier_circuit.h) in signal order, each
// between its nodes: a part of finite Q as the ideal part and its series
// resistor, the transistor X1 between its two nodes and its common
// terminal, ports `in` and `out`.
#include <cctype>

#include "design/amplifier_circuit.h"
#include "design/outputs.h"
#include "design/part_text.h"
#include "draw/fitted_text.h"

namespace design {
namespace {

// "L1 in n1 3.9n"; an n-port as "X1 n1 n2 0 NAME", its ports' nodes then its common terminal.
// The amplifier's circuit keeps a part's loss as a resistor of its own, so
// a part's line is its value alone.
std::string netlist_line(const circuit::Circuit& c, const circuit::Part& p, const std::string& device) {
    std::string line = p.name;
    for (const circuit::Node n : p.nodes) line += " " + c.nodes[n];
    return line + " " + (p.kind == circuit::Kind::nport ? device : spice_number(p.value));
}

}  // namespace

std::string device_name(const std::string& file) {
    std::string name = draw::file_name(file);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
    return name.empty() ? "DEVICE" : name;
}

std::string design_netlist(const Design& design, const BandInput& band) {
    const std::string name = device_name(band.file);
    std::string text = "* " + command_text(design, band) + "\n";
    text += "* ports: in (port 1) and out (port 2), 50 ohms each; ground 0\n";
    text += "* X1 " + name + ": the transistor of the Touchstone file " + printable(band.file) +
            " (port 1, port 2, common ground)\n";
    // The text needs the circuit's nodes and values, not the transistor's data.
    const AmplifierCircuit a = amplifier_circuit(design.schematic, nullptr);
    for (const circuit::Part& p : a.circuit.parts) text += netlist_line(a.circuit, p, name) + "\n";
    return text + ".end\n";
}

}  // namespace design
