#include "matching/series_match.h"

#include "matching/reactance.h"

namespace matching {

SeriesMatch series_match(float Ri, float Xi, float Ro, float Xo) {
    if (Ri != Ro || Ri == 0) return {};
    // Ri + j(Xo + X) is then the conjugate Ri - jXi.
    const float X = reactance(-(static_cast<long double>(Xi) + Xo));
    return {X == 0 ? Match::none : Match::series_only, X};
}

}  // namespace matching
