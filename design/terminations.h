#pragma once
// The source and load reflections the (stabilised) transistor is to see at
// F for the goal:
//   noise   ΓS = Γopt, the load conjugately matched to the output that
//           results (ΓL = Γout*)
//   gain    the simultaneous conjugate match (ΓMS, ΓML): GT = MAG
//   max-nf  ΓMS when its noise figure is within the limit; else the source
//           of highest available gain on the noise circle of the limit,
//           the load conjugately matched; where the limit is below the
//           two-port's NFmin, the terminations of the noise goal
#include <optional>
#include <string>

#include "design/goal.h"
#include "twoport/mat2.h"
#include "twoport/noise.h"

namespace design {

using Complex = std::complex<double>;

struct Terminations {
    Complex gamma_s, gamma_l;     // at 50 ohms
    std::optional<double> nf_db;  // of the transistor at ΓS, with noise data
    double gt_db = 0;             // transducer gain between them
};

// None where the goal has no such terminations (no noise data for a noise
// goal, no conjugate match where the two-port is not unconditionally
// stable at F); `why` says which.
std::optional<Terminations> terminations_for(const GoalChoice& goal, const twoport::Mat2& s,
                                             const std::optional<twoport::NoiseParams>& noise,
                                             std::string* why = nullptr);

// The source of highest available gain whose noise factor is at most f.
std::optional<Complex> best_source_within(const twoport::Mat2& s, const twoport::NoiseParams& noise, double f);

}  // namespace design
