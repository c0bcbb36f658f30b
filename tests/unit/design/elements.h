#pragma once
// An element of one part, for the design's tests.
#include "design/schematic.h"

namespace design::testing {

inline Element element(Connection c, Kind kind, double value) {
    Element e;
    e.connection = c;
    e.parts[0].kind = kind;
    e.parts[0].value = value;
    return e;
}

}  // namespace design::testing
