#pragma once
// How the solvers store the reactance of an element.
#include "matching/values.h"

namespace matching {

// The solvers' intermediates, rounded to float where a value is stored.
using Wide = long double;

// The checked single of a reactance, a negative zero stored as 0 (it is
// printed without a minus sign).
float reactance(long double X);

// A shunt element of reactance -numerator / divisor; a zero divisor means
// the element is not needed at all (zero susceptance: open).
Element shunt(long double numerator, long double divisor);

}  // namespace matching
