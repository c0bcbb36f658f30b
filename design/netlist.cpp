// The finished amplifier as a SPICE netlist: comment lines, one line per
// part (a part of finite Q as the ideal part and its series resistor), the
// transistor as X1 between its two nodes and ground, ports `in` and `out`.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <vector>

#include "console/visible_text.h"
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

std::string design_netlist(const Design& design, const BandInput& band) {
    const std::string name = device_name(band.file);
    std::string text = "* " + command_text(design, band) + "\n";
    text += "* ports: in (port 1) and out (port 2), 50 ohms each; ground 0\n";
    text += "* X1 " + name + ": the transistor of the Touchstone file " + console::visible_text(band.file) +
            " (port 1, port 2, common ground)\n";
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
    return text + ".end\n";
}

}  // namespace design
