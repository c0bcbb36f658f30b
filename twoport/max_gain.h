#pragma once
// The gain a two-port can give at best (linear ratios, not dB).

#include "twoport/mat2.h"

namespace twoport {

// MAG = |S21 / S12| (K - sqrt(K^2 - 1)), the transducer gain at the
// simultaneous conjugate match, written without the cancellation of that
// difference at large K (exact to rounding for any K >= 1, and equal to
// GUmax when S12 = 0). NaN where K < 1: there is no such match.
double mag(const Mat2& s);

// MSG = |S21 / S12|, the limit of MAG at K = 1; infinite when S12 = 0.
double msg(const Mat2& s);

// MAG where K >= 1, else MSG: the figure the band report shows.
double max_gain(const Mat2& s);

// GUmax = |S21|^2 / ((1 - |S11|^2) (1 - |S22|^2)): both ports conjugately
// matched as if S12 were 0.
double gu_max(const Mat2& s);

}  // namespace twoport
