#pragma once
// Parts a design may buy from a parts table (parts/): the table's values
// only (and only the series' where the user names one), never a value
// outside the range of the parts it keeps, never a part that resonates at
// or below F. A bought part carries its model into the schematic (its
// series inductance, its capacitance across, its loss at F), so that every
// analysis of the schematic is of the parts as built. Pure.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design/schematic.h"
#include "design/stabiliser.h"

namespace design {

parts::Kind table_kind(Kind kind);

// Whether the design may use the table's part at F (parts.omega): of the
// series where one is given, resonating above F.
bool usable(const parts::Part& part, const PartsChoice& parts);

// The table's part as a part of the design, its model from the part's
// (the coil's loss, which grows with frequency, fixed at F as the loss of a
// part of finite Q is, and to the six digits the netlist writes).
Part bought_part(const parts::Part& sold, const PartsChoice& parts);
// A table part's measured points; none for a part of a model.
const std::vector<parts::MeasuredPoint>* measured_points(const parts::Part& part, const PartsChoice& parts);
// Its self-resonance, from its model or its measured points.
double resonance(const parts::Part& part, const PartsChoice& parts);

// The usable part whose value is nearest to `wanted` (on a logarithmic
// scale, a tie to the lower); none where `wanted` lies outside their range.
const parts::Part* nearest_bought(Kind kind, double wanted, const PartsChoice& parts);

// Every part at the usable part nearest to its exact value, a part the
// search already took from the table (a stabiliser's) as it is. None when
// a part has none; `why` then says which part and the table's range.
std::optional<Schematic> nearest_table_values(const Schematic& exact, const PartsChoice& parts, std::string* why);

// A bought part one usable value below, as it is, one above (itself where
// the table has no other).
std::array<Part, 3> table_neighbours(const Part& part, const PartsChoice& parts);

// The stabiliser's candidates as parts of the table: each part the usable
// part of its value, an element with a part the table lacks left out.
void keep_bought(std::vector<Element>& candidates, const PartsChoice& parts);

}  // namespace design
