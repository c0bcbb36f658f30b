#pragma once
// The whole chain from a transistor's band to a finished amplifier at the
// design frequency F: the stabiliser, the terminations for the goal, the
// matching networks, standard values, and the finished amplifier across
// the band. Pure: values in, a design (or the reason there is none) out.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/analysis.h"
#include "design/band_input.h"
#include "design/bias.h"
#include "design/degeneration.h"
#include "design/goal.h"
#include "design/matching_networks.h"
#include "design/stabiliser.h"
#include "design/summary.h"
#include "design/terminations.h"

namespace design {

struct DesignOptions {
    GoalChoice goal;
    NetworkChoice network;
    Series series = Series::E24;
    std::optional<double> q_inductor, q_capacitor;  // none: ideal parts
    double margin = DEFAULT_MARGIN;
    StabiliserPlace stabilise = StabiliserPlace::automatic;
    FeedbackChoice feedback;
    // The parts that can be bought (table_parts.h): "0402", "0603" or a
    // table's file; none: ideal parts of the series.
    std::shared_ptr<const parts::PartsTable> table;
    // The measured points of the table's parts, in its order (empty for a
    // part of a model); none where the table names no file.
    std::shared_ptr<const std::vector<std::vector<parts::MeasuredPoint>>> measured;
    std::string parts_name = "ideal";
    bool series_given = false;  // --series limits a table's values
    // Without --network, where no L-section of the table's parts fits, the
    // pi and then the tee are tried.
    bool network_given = false;
    BiasChoice bias = BiasChoice::none;
};

// The transistor alone at F.
struct DeviceAtF {
    twoport::Mat2 s;
    double k = 0, mu = 0, mu_prime = 0;
    bool stable = false;
    double max_gain_db = 0;  // MAG where stable, else MSG
    std::optional<twoport::NoiseParams> noise;
};

DeviceAtF device_at_f(const BandInput& band, std::size_t f_index);

// One input solution with one output solution, put to standard values.
struct SolutionPair {
    std::size_t input = 0, output = 0;
    std::optional<Schematic> schematic;  // none: no set of values kept it stable
    Score score;
    std::optional<Span> gain_1db;
    std::string no_parts;  // with a table: why no part of it fits, when none does
};

// The series feedback the design was built with, and the return-loss
// targets at F.
struct FeedbackOutcome {
    std::optional<Part> inductor;     // none: the common terminal on ground
    std::optional<DeviceAtF> device;  // the degenerated transistor at F
    std::size_t tried = 0;            // the values an automatic choice designed
    TargetMiss miss;                  // of the finished amplifier
};

struct Design {
    DesignOptions options;
    std::size_t f_index = 0;  // F's index in the band
    DeviceAtF device;
    StabiliserChoice stabiliser;
    std::vector<Element> feeds;  // with --bias feed, the transistor's two (bias.h)
    Terminations terminations;
    Complex zs, zl;  // ohms
    NetworkSolutions inputs, outputs;
    std::vector<SolutionPair> pairs;
    std::size_t chosen = 0;  // in pairs
    Schematic schematic;     // the finished amplifier, parts numbered
    std::vector<PointResponse> response;  // at every frequency of the band
    Summary summary;
    FeedbackOutcome feedback;
};

struct DesignOutcome {
    std::optional<Design> design;
    std::string error;   // when no design
    bool usage = false;  // the error is an option the user gave
};

// The design with the series feedback that options.feedback asks for
// (feedback_design.cpp), around the transistor of `band` as its file gives it.
DesignOutcome design_amplifier(const BandInput& band, const DesignOptions& options);
// The design around the two-port of `band` as it is, feedback aside.
DesignOutcome design_around(const BandInput& band, const DesignOptions& options);

// With --max-nf, true when no design met the limit (to the report's 0.001
// dB) and the finished amplifier is the lowest-noise one instead.
bool misses_limit(const Design& d);

// With --max-nf, the stabilisers next best at F that are finished too.
inline constexpr std::size_t MAX_NF_RUNNERS_UP = 3;

// Pairs as good as the best (NF within these of the best pair's, GT within
// these; with --max-nf no less GT) go to the widest 1 dB gain bandwidth
// around F.
inline constexpr double PAIR_NF_TOLERANCE_DB = 0.02, PAIR_GT_TOLERANCE_DB = 0.2;

}  // namespace design
