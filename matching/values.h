#pragma once
// The five values the user edits, and the angular frequency derived from
// the frequency. They live for the whole run and start at 0.

namespace matching {

struct Values {
    float Ri = 0;  // source resistance, ohms
    float Xi = 0;  // source reactance, ohms
    float Ro = 0;  // load resistance, ohms
    float Xo = 0;  // load reactance, ohms
    float FREQUENCY = 0;  // hertz
    float OMEGA = 0;      // radians per second
};

// One element of a solution: its reactance in ohms, or a shunt element that
// is not needed (zero susceptance, an open circuit), whose reactance formula
// would divide by zero.
struct Element {
    float X = 0;
    bool open = false;
};

}  // namespace matching
