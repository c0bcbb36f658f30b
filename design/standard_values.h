#pragma once
// From exact values to parts that can be bought: each part of the matching
// networks takes the nearest value of the series (the stabiliser's parts
// already are standard), then every set of neighbouring values is tried,
// each part one value below, the same, or one above (3^n sets of n parts),
// and the set kept is the best under the goal at F among those with which
// the amplifier is stable at every frequency of the band (and the
// stabilised transistor keeps its margin). Parts of finite Q get their
// loss at F from the value chosen. With exact values each part is built
// as written (six digits) and nothing is searched.
#include <optional>
#include <vector>

#include "design/analysis.h"
#include "design/goal.h"
#include "design/stabiliser.h"

namespace design {

struct NeighbourRequest {
    GoalChoice goal;
    PartsChoice parts;
    double margin = DEFAULT_MARGIN;
    bool require_stable = true;  // false with --stabilise none
    std::size_t f_index = 0;          // F's index in the band
};

// The parts at their nearest standard values (or as written), with losses.
Schematic nearest_values(const Schematic& exact, const PartsChoice& parts);

// The number of sets the neighbour search tries for a schematic.
std::size_t neighbour_sets(const Schematic& schematic);

// The best set; none when no set keeps the amplifier stable. `checks` is
// the band in the order the stability checks visit it.
std::optional<Schematic> best_neighbours(const Schematic& nearest, const NeighbourRequest& request,
                                         const std::vector<DevicePoint>& band,
                                         const std::vector<DevicePoint>& checks);

// The finished amplifier's figures at F: NF from 50 ohms, GT = |S21|^2.
Score amplifier_score(const Schematic& schematic, const DevicePoint& at);
// The same of a cascade already worked out.
Score chain_score(const twoport::NoisyTwoPort& chain, bool has_noise);

}  // namespace design
