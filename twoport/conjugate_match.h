#pragma once
// The simultaneous conjugate match: ΓS = Γin*, ΓL = Γout* at once.

#include "twoport/mat2.h"

#include <optional>

namespace twoport {

struct ConjugateMatch {
  Complex gamma_s;  // ΓMS, the source to present to port 1
  Complex gamma_l;  // ΓML, the load to present to port 2
};

// Exists (with |ΓMS| < 1, |ΓML| < 1) where K > 1 and |Δ| < 1. Written without
// cancellation, so ΓMS -> 0 as S11 -> 0 does not lose digits.
std::optional<ConjugateMatch> simultaneous_match(const Mat2& s);

}  // namespace twoport
