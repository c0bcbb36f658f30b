#pragma once
// What the outputs say of a microstrip line of the design: its place and
// dimensions in the report's parts list, its comment and element in the
// netlist (a SPICE lossless line of the line's impedance and delay at F),
// its label in the picture.
#include <string>

#include "design/line_element.h"

namespace design {

// "OPEN STUB", "SHORTED STUB", "SERIES LINE".
std::string line_kind_text(const Line& line);
// The report's line under the place: "W 1.104 MM, L 4.130 MM, Z0 50.0 OHMS, 62.3 DEG AT F".
std::string line_dimensions_text(const Line& line);
// The netlist's lines of a line from node a (to node b through a series
// line; b empty for a stub): its one comment line, its T element, a
// shorted stub's via after it.
std::string line_netlist_text(const Line& line, const std::string& a, const std::string& b);
// The board as --substrate takes it: "er=3.66,h=0.508mm,t=35um,...".
std::string substrate_text(const lines::Substrate& s);
// The picture's label: "TL1 W 1.10 L 4.13 mm".
std::string line_label(const Line& line);

}  // namespace design
