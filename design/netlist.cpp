// The finished amplifier as a SPICE subcircuit to include in a deck:
// comment lines, then `.subckt NAME in out`, one line per part (a part of
// finite Q as the ideal part and its series resistor), the transistor as X1
// between its two nodes and ground, `.ends`. No `.end`: the deck that
// includes it has its own.
#include <cctype>
#include <vector>

#include "design/outputs.h"
#include "design/part_text.h"
#include "draw/fitted_text.h"

namespace design {
namespace {

struct Nodes {
    int next = 1;
    std::string fresh() { return "n" + std::to_string(next++); }
};

// One part between nodes a and b, with its loss resistor in series.
void part_line(std::vector<std::string>& lines, const Part& p, const std::string& a, const std::string& b,
               Nodes& nodes) {
    if (p.esr == 0) {
        lines.push_back(p.ref + " " + a + " " + b + " " + spice_value(p));
        return;
    }
    const std::string mid = nodes.fresh();
    lines.push_back(p.ref + " " + a + " " + mid + " " + spice_value(p));
    lines.push_back(p.esr_ref() + " " + mid + " " + b + " " + spice_number(p.esr));
}

// The element from node `at`; returns the node after it.
std::string element_lines(std::vector<std::string>& lines, const Element& e, const std::string& at, Nodes& nodes) {
    const std::string after = e.connection == Connection::series ? nodes.fresh() : at;
    const std::string far = e.connection == Connection::series ? after : "0";
    if (e.count == 1) {
        part_line(lines, e.parts[0], at, far, nodes);
    } else if (e.branch == Branch::in_parallel) {
        part_line(lines, e.parts[0], at, far, nodes);
        part_line(lines, e.parts[1], at, far, nodes);
    } else {
        const std::string mid = nodes.fresh();
        part_line(lines, e.parts[0], at, mid, nodes);
        part_line(lines, e.parts[1], mid, far, nodes);
    }
    return after;
}

// The node fields are the second and third words of every line.
void rename_node(std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    for (std::string& line : lines) {
        const std::size_t a = line.find(' ') + 1, b = line.find(' ', a) + 1, c = line.find(' ', b);
        std::string second = line.substr(a, b - 1 - a), third = line.substr(b, c - b);
        if (second == from) second = to;
        if (third == from) third = to;
        line = line.substr(0, a) + second + " " + third + line.substr(c);
    }
}

}  // namespace

std::string device_name(const std::string& file) {
    std::string name = draw::file_name(file);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
    return name.empty() ? "DEVICE" : name;
}

std::string design_netlist(const Design& design, const BandInput& band, const std::string& amplifier) {
    const std::string name = device_name(band.file);
    std::string text = "* " + command_text(design, band) + "\n";
    text += "* subcircuit " + amplifier + ": pins in (port 1) and out (port 2), 50 ohms each; ground 0\n";
    text += "* X1: the transistor of the Touchstone file " + printable(band.file) + ", an instance of the\n";
    text += "* subcircuit " + name + " with pins (port 1, port 2, common), defined elsewhere:\n";
    text += "* a vendor's model, or the linear one of kestrel --bench\n";
    text += ".subckt " + amplifier + " in out\n";
    std::vector<std::string> lines;
    Nodes nodes;
    std::string at = "in";
    const Schematic& s = design.schematic;
    for (std::size_t i = 0; i <= s.elements.size(); ++i) {
        if (i == s.device_at()) {
            const std::string after = nodes.fresh();
            lines.push_back("X1 " + at + " " + after + " 0 " + name);
            at = after;
        }
        if (i < s.elements.size()) at = element_lines(lines, s.elements[i], at, nodes);
    }
    rename_node(lines, at, "out");
    for (const std::string& line : lines) text += line + "\n";
    return text + ".ends " + amplifier + "\n";
}

}  // namespace design
