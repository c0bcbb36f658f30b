#pragma once
// Part values as texts: the SPICE form of the netlist ("8.2n", "3.3p",
// "100", "1.5k") and the report's form with units ("8.2 NH"). A value that
// is not standard is built as it is written: six significant digits.
#include <string>

#include "design/schematic.h"

namespace design {

// x rounded to the six significant digits a netlist writes.
double as_written(double x);

// A value with a SPICE scale suffix (f, p, n, u, m, none, k, meg, g) and
// no trailing zeros.
std::string spice_number(double x);
// The part's value as the netlist writes it: a standard value's digits
// exactly, another value to six digits.
std::string spice_value(const Part& part);
// The report's text: "8.2 NH", "3.3 PF", "100 OHM", "1.5 KOHM".
std::string value_with_unit(const Part& part);
std::string value_with_unit(Kind kind, double value);

}  // namespace design
