#pragma once
// Series feedback: an inductor from the transistor's common terminal to
// ground (degeneration). The degenerated transistor is a two-port of its
// own (twoport/series_feedback.h) that the rest of the design works
// around unchanged; the amplifier's circuit holds the inductor as the part
// LE1 between X1's common terminal, node "ne", and ground.
#include <optional>
#include <vector>

#include "design/band_input.h"
#include "design/schematic.h"

namespace design {

enum class FeedbackMode { none, value, automatic };

struct FeedbackChoice {
    FeedbackMode mode = FeedbackMode::none;
    double henries = 0;                            // FeedbackMode::value
    std::optional<double> min_irl_db, min_orl_db;  // return losses asked for at F
    bool has_targets() const { return min_irl_db || min_orl_db; }
};

inline constexpr const char* DEGENERATION_REF = "LE1";
inline constexpr const char* COMMON_NODE = "ne";

// The inductor LE1 of that value, its loss from the inductors' Q at omega.
Part degeneration_part(double henries, double omega, const std::optional<double>& q_inductor);

// The band of the transistor with the inductor in its common lead: S and,
// where the band has them, the noise parameters, the inductor's loss
// counted as thermal noise at 290 K.
BandInput degenerated_band(const BandInput& band, const Part& inductor);

// The highest degeneration an automatic choice tries: half the ports'
// 50 ohms of reactance at F, and at most 4.7 nH.
inline constexpr double DEGENERATION_HIGHEST_OHM = 25, DEGENERATION_HIGHEST_H = 4.7e-9;

// The values an automatic choice tries, lowest first: the series' values
// (E24 at most, so that the search stays short) from 0.1 nH up to the
// one whose reactance at omega is 25 ohms, half the ports', and at most 4.7 nH.
std::vector<double> degeneration_values(Series series, double omega);

// How far an amplifier's return losses at F (from its S there) fall short
// of the targets, in dB; 0 where a target is met or not asked for.
struct TargetMiss {
    double irl_db = 0, orl_db = 0;
    bool met() const { return irl_db == 0 && orl_db == 0; }
    double worst() const { return irl_db > orl_db ? irl_db : orl_db; }
};
TargetMiss target_miss(const FeedbackChoice& choice, const twoport::Mat2& s);

}  // namespace design
