#pragma once
// The L-section: a shunt reactance Xp and a series reactance Xs that
// conjugately match the source (Ri + jXi) to the load (Ro + jXo). Two
// arrangements are tried: the shunt element on the source side, then on the
// load side; each gives two solutions, differing in the sign of Q.
#include <vector>

#include "matching/series_match.h"
#include "matching/values.h"
#include "numeric/checked.h"

namespace matching {

struct LSolution {
    float Q = 0;
    Element Xp;  // shunt
    Element Xs;  // series
};

struct LArrangement {
    float D = 0;          // the square of the network's Q
    bool solved = false;  // D above 0: the arrangement has solutions
    std::vector<LSolution> solutions;  // in the order they are printed
};

// The values of an L-section in the order they are worked out.
enum class LValue { series, input_D, input_first, input_second, output_D, output_first, output_second };

struct LSection {
    // Equal resistances: the series reactance alone, or no network; the
    // arrangements are then not tried.
    SeriesMatch series;
    LArrangement at_input;   // "Xp IS AT INPUT": shunt across the source side
    LArrangement at_output;  // "Xp IS AT OUTPUT": shunt across the load side
    // A value without a finite result stops the rest; the arrangements
    // hold what was worked out before it.
    numeric::Stop<LValue> stop;
};

LSection l_section(float Ri, float Xi, float Ro, float Xo);

}  // namespace matching
