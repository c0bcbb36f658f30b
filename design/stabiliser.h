#pragma once
// The stabilising network: when the transistor does not keep the stability
// margin (min(mu, mu') >= 1 + margin, or > 1 with margin 0) at every
// frequency of the band, the candidate that costs least of the goal at F
// and keeps the margin everywhere. Candidates, at the input (between the
// input network and the transistor) or at the output:
//   a series resistor                        1 ohm to 1 kohm
//   a shunt resistor                         10 ohm to 10 kohm
//   a shunt branch of R and C in series      R 10 ohm to 1 kohm, C of 1 ohm
//                                            to 10 kohm reactance at F
//   a shunt branch of R and L in series      R 10 ohm to 1 kohm, L of 1 ohm
//                                            to 10 kohm reactance at F
//   a series branch of R and L in parallel   R 1 ohm to 1 kohm, L of 1 ohm
//                                            to 1 kohm reactance at F
//   a series branch of R and C in parallel   R 1 ohm to 1 kohm, C of 1 ohm
//                                            to 1 kohm reactance at F
// (the R-C shunt and the R || L series branch act above their corner, the
// other two below it) with values from the chosen series (E96 for exact
// values; two-part branches at most 24 values a decade), and one at each
// port together, from coarser values (6 a decade for resistors alone, 3
// for two-part branches). Each place (the input alone, the output alone,
// both ports) has its best candidate under the goal; the stabiliser is the
// best of the places allowed.
#include <optional>
#include <string>
#include <vector>

#include "design/analysis.h"
#include "design/e_series.h"
#include "design/goal.h"
#include "design/schematic.h"

namespace design {

struct PartsChoice {
    Series series = Series::E24;
    std::optional<double> q_inductor, q_capacitor;  // none: ideal
    double omega = 0;                               // at F, for the losses
    // The parts that can be bought (table_parts.h); none: ideal parts of
    // the series. With a table, `series` limits its values only where
    // `series_given`.
    const parts::PartsTable* table = nullptr;
    bool series_given = false;
    // Each table part's measured points, in the table's order (empty for a
    // part of a model); none: no part is measured.
    const std::vector<std::vector<parts::MeasuredPoint>>* measured = nullptr;
};

// Where the stabiliser may go (--stabilise): the best of the places, the
// input alone, the output alone, one at each port, or none at all.
enum class StabiliserPlace { automatic, input, output, both, none };

// The places a search weighs, in the report's order.
inline constexpr StabiliserPlace STABILISER_PLACES[] = {StabiliserPlace::input, StabiliserPlace::output,
                                                        StabiliserPlace::both};

struct StabiliserRequest {
    GoalChoice goal;
    PartsChoice parts;
    double margin = DEFAULT_MARGIN;
    std::size_t f_index = 0;  // F's index in the band
    StabiliserPlace place = StabiliserPlace::automatic;
    std::size_t runners_up = 0;  // how many of the next best to keep too
};

// The best candidate of one place, with its figures at F under the
// terminations for the goal (exact values).
struct PlaceBest {
    StabiliserPlace place = StabiliserPlace::input;
    std::vector<Element> elements;  // empty: none there keeps the margin
    Score score;
    std::size_t candidates = 0;     // tried there
};

struct StabiliserChoice {
    bool needed = false;  // the transistor alone misses the margin somewhere
    bool found = false;   // a candidate keeps it
    std::vector<Element> elements;  // input stabiliser first; empty when none
    // min(mu, mu') across the band, and where, for the transistor alone and
    // with the stabiliser.
    double lowest_before = 0, lowest_before_hz = 0;
    double lowest_after = 0, lowest_after_hz = 0;
    std::size_t candidates_tried = 0;  // at the places allowed
    std::vector<PlaceBest> places;     // each of STABILISER_PLACES, when searched
    StabiliserPlace place = StabiliserPlace::automatic;  // the kept one's, when found
    // The next best at the places allowed, best first, as asked for, each
    // with its place.
    std::vector<std::pair<std::vector<Element>, StabiliserPlace>> runners_up;
    bool runner_up_kept = false;  // one of them, its finished amplifier the better
};

StabiliserChoice choose_stabiliser(const StabiliserRequest& request, const std::vector<DevicePoint>& band);

// The lowest min(mu, mu') of a schematic across the band and its frequency.
std::pair<double, double> lowest_across(const Schematic& schematic, const std::vector<DevicePoint>& band);

// The word of --stabilise: "auto", "input", "output", "both", "none".
const char* stabiliser_place_word(StabiliserPlace place);
std::optional<StabiliserPlace> stabiliser_place_named(const std::string& word);

// "SHUNT R AT OUTPUT", "SERIES R || L AT INPUT", ...
std::string describe_stabiliser(const Element& element);

// The candidates of one port, as the search makes them (for tests).
std::vector<Element> stabiliser_candidates(Stage stage, const PartsChoice& parts, bool coarse);

}  // namespace design
