// The finished amplifier as a SPICE subcircuit to include in a deck:
// comment lines, then `.subckt NAME in out` (and `vb vc`, the supply
// nodes, with the bias), one line per part of its circuit
// (amplifier_circuit.h) in signal order, each between its nodes (a part
// of finite Q as the ideal part and its series resistor, the transistor X1
// between its two nodes and its common terminal), `.ends`.
// No `.end`: the deck that includes it has its own.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <vector>

#include "console/visible_text.h"
#include "design/amplifier_circuit.h"
#include "design/bias.h"
#include "design/line_texts.h"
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

// A measured part's comment line names its file; its subcircuit is the
// file's, named as the transistor's is.
std::string measured_comment(const Part& p) {
    return "* X" + p.ref + ": " + std::string(parts::kind_name(p.sold->kind)) + " " +
           console::visible_text(p.sold->package) + " measured, the two-port of " + console::visible_text(p.sold->file) +
           " (mounted in series), an instance of the subcircuit " + device_name(p.sold->file) + "\n";
}

// The mark of a name written out byte by byte; no plain name begins with it.
constexpr std::string_view ENCODED = "ts_";

bool same_letters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A file's own name serves where it is a SPICE word that no simulator
// takes as ground (0, gnd in any case) and that cannot be an encoded one.
bool plain_name(const std::string& stem) {
    if (stem.empty() || stem == "0" || same_letters(stem, "gnd")) return false;
    if (same_letters(std::string_view(stem).substr(0, ENCODED.size()), ENCODED)) return false;
    return std::all_of(stem.begin(), stem.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

// Before a bought part: its table's package and the elements of its model
// that follow it.
std::string model_comment(const Schematic& schematic, const CircuitRole& role) {
    const Part& p = schematic.elements[role.element].parts[role.index];
    if (!p.sold) return "";
    std::string text = "* " + p.ref + ": " + std::string(parts::kind_name(p.sold->kind));
    if (!p.sold->package.empty()) text += " " + console::visible_text(p.sold->package);
    if (!p.sold->part_number.empty()) text += " " + console::visible_text(p.sold->part_number);
    std::string model;
    auto add = [&](double value, const std::string& ref, const char* what) {
        if (value != 0) model += (model.empty() ? "" : ", ") + ref + " " + what;
    };
    add(p.esl, p.esl_ref(), "its series inductance");
    add(p.esr, p.esr_ref(), p.kind == Kind::L ? "its loss at F" : "its resistance");
    add(p.cp, p.cp_ref(), "its capacitance across");
    return text + (model.empty() ? "" : "; model " + model) + "\n";
}

}  // namespace

std::string device_name(const std::string& file) {
    std::string stem = draw::file_name(file);
    if (const auto dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0) stem.resize(dot);
    if (plain_name(stem)) return stem;
    std::string name(ENCODED);
    for (const char c : stem) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
            name += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "_%02x", static_cast<unsigned char>(c));
            name += hex;
        }
    }
    return name;
}

bool has_supplies(const AmplifierCircuit& a) {
    return circuit::find_node(a.circuit, INPUT_SUPPLY) && circuit::find_node(a.circuit, OUTPUT_SUPPLY);
}

std::string design_netlist(const Design& design, const BandInput& band, const std::string& amplifier) {
    const std::string name = device_name(band.file);
    std::string text = "* " + command_text(design, band) + "\n";
    // The text needs the circuit's nodes and values, not the transistor's data.
    const AmplifierCircuit a = amplifier_circuit(design.schematic, nullptr, design.feedback.inductor);
    const bool supplies = has_supplies(a);
    text += "* subcircuit " + amplifier + ": pins in (port 1) and out (port 2), 50 ohms each; ground 0\n";
    if (supplies)
        text += "* and the supply pins vb (X1's input terminal) and vc (its output terminal),\n"
                "* each bypassed to ground inside\n";
    text += "* X1: the transistor of the Touchstone file " + console::visible_text(band.file) + ", an instance of the\n";
    text += "* subcircuit " + name + " with pins (port 1, port 2, common), defined elsewhere:\n";
    text += "* a vendor's model, or the linear one of kestrel --bench\n";
    text += ".subckt " + amplifier + " in out" + (supplies ? " vb vc" : "") + "\n";
    for (std::size_t k = 0; k < a.circuit.parts.size(); ++k) {
        const CircuitRole& role = a.roles[k];
        if (role.role == Role::line) {
            const circuit::Part& p = a.circuit.parts[k];
            const bool series = p.nodes.size() == 3;
            text += line_netlist_text(*design.schematic.elements[role.element].line, a.circuit.nodes[p.nodes[0]],
                                      series ? a.circuit.nodes[p.nodes[1]] : "");
            continue;
        }
        const Part* part = role.role == Role::part ? &design.schematic.elements[role.element].parts[role.index] : nullptr;
        if (part && part->measured) {
            text += measured_comment(*part) + netlist_line(a.circuit, a.circuit.parts[k], device_name(part->sold->file)) + "\n";
            continue;
        }
        if (part) text += model_comment(design.schematic, role);
        text += netlist_line(a.circuit, a.circuit.parts[k], name) + "\n";
    }
    return text + ".ends " + amplifier + "\n";
}

}  // namespace design
