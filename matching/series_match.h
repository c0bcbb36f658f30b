#pragma once
// Source and load of equal resistance: one series reactance that cancels
// both reactances is the whole match, and no network at all is needed when
// the reactances cancel already. Each solver answers so for such terminals
// instead of working its network out (its formulas would divide by a zero
// or almost zero Q and give parts of no use, or no solution).
namespace matching {

enum class Match {
    network,      // the solver's own network: the resistances differ
    series_only,  // one series reactance, SeriesMatch::X; every shunt element open
    none,         // no network: the source already sees its conjugate
};

struct SeriesMatch {
    Match match = Match::network;
    float X = 0;  // the series reactance in ohms, for series_only
};

// Match::network unless Ri = Ro (and not 0, where the solvers' own
// formulas report the division by zero). The reactance -(Xi + Xo) is
// stored as a single; a sum beyond single precision is recorded in the
// innermost FaultScope.
SeriesMatch series_match(float Ri, float Xi, float Ro, float Xo);

}  // namespace matching
