#pragma once
// The ladder's worst reflection over a band, its local minimax refinement
// and its parts moved to standard values. The refinement is Nelder and
// Mead's simplex on the worst |reflection| over the grid, in the logarithms
// of the values (so that every value stays positive and a step is a ratio),
// restarted around its best point with smaller steps: deterministic, and
// started from the synthesis, whose equal ripple it keeps near.
#include <functional>
#include <vector>

#include "broadband/ladder.h"
#include "broadband/load_fit.h"

namespace broadband {

double worst_reflection(const Ladder& ladder, const std::vector<LoadSample>& grid, const Losses& losses);
// The worst share of the available power that does not reach the load,
// 1 - GT (|reflection|^2 for ideal parts).
double worst_shortfall(const Ladder& ladder, const std::vector<LoadSample>& grid, const Losses& losses);

// The worst reflection of ideal parts made least.
Ladder refine(const Ladder& start, const std::vector<LoadSample>& grid);

// A series of standard values: the value at or below and the value at or
// above an exact one.
struct StandardSeries {
    std::function<double(double)> at_or_below, at_or_above;
};

// Each part in signal order takes the better of its two standard
// neighbours, the parts not yet taken refined again around each choice;
// then passes over the parts, each trying its other neighbour with the
// rest held, while the worst reflection (with the parts' losses) falls.
Ladder snap(const Ladder& exact, const std::vector<LoadSample>& grid, const Losses& losses,
            const StandardSeries& series);

}  // namespace broadband
