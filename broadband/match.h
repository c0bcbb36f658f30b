#pragma once
// One load matched to 50 ohms over a band: the fit of the load to a
// one-reactance form, its Bode-Fano bound, the equal-ripple synthesis for
// the parts allowed, its minimax refinement, and the parts moved to a
// standard series with their losses. Pure: the load comes in as samples,
// the outcome goes out as values.
#include <optional>
#include <string>
#include <vector>

#include "broadband/ladder.h"
#include "broadband/load_fit.h"
#include "broadband/refine.h"
#include "broadband/synthesis.h"

namespace broadband {

inline constexpr int DEFAULT_PARTS = 6;
inline constexpr int MOST_PARTS = 16;
inline constexpr int GRID_POINTS = 301;

struct MatchRequest {
    std::vector<LoadSample> load;  // the file's points, omega rising
    double f1_hz = 0, f2_hz = 0;   // inside the load's points, f1 < f2
    int parts = DEFAULT_PARTS;
    Losses losses;
    std::optional<StandardSeries> series;  // none: exact values
};

struct Figures {
    double worst = 0;      // |reflection|
    double shortfall = 0;  // the worst 1 - GT: mismatch and the parts' losses
    double return_loss_db() const;
    double mismatch_loss_db() const;
    double loss_db() const;  // to the load, the worst over the band
};

struct Match {
    Band band;
    std::vector<LoadSample> grid;  // the band's dense grid
    LoadFit fit;
    double bound = 0;  // the Bode-Fano bound on a constant |reflection|
    Synthesis synthesis;
    Ladder exact;      // refined, ideal parts
    Figures exact_figures;
    Ladder built;      // standard values (or the exact ones refined with the losses)
    Figures built_figures;
};

struct MatchOutcome {
    std::optional<Match> match;
    std::string error;  // when none
};

MatchOutcome match_load(const MatchRequest& request);

// The load's impedance between its samples, its reflection at 50 ohms
// taken linear in frequency, as the band side interpolates.
std::complex<double> load_at(const std::vector<LoadSample>& load, double omega);

}  // namespace broadband
