#include "touchstone/lookup.h"

#include <algorithm>
#include <cmath>

#include "touchstone/arithmetic.h"
namespace touchstone {


Lookup touchstone_lookup(const TouchstoneData& data, float FREQ, float (&SM)[3][3],
                         float (&SA)[3][3], ScanState& scan) {
    const auto& points = data.points;
    if (points.empty() || !(FREQ >= points.front().freq) || !(FREQ <= points.back().freq))
        return Lookup::out_of_range;
    // The first point at or above FREQ; a point below it exists unless it
    // is the first point, and then FREQ equals its frequency.
    auto at = std::lower_bound(points.begin(), points.end(), FREQ,
                               [](const TouchstonePoint& p, float f) { return p.freq < f; });
    const TouchstonePoint& upper = *at;
    scan.TFREQ = upper.freq;
    if (upper.freq == FREQ) {
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) SM[i][j] = upper.SM(i, j), SA[i][j] = upper.SA(i, j);
        return Lookup::exact;
    }
    const TouchstonePoint& lower = *(at - 1);
    scan.TPREV = lower.freq;
    scan.TFRAC = static_cast<float>((Wide(FREQ) - scan.TPREV) / (Wide(scan.TFREQ) - scan.TPREV));
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            scan.SMP[i][j] = lower.SM(i, j);
            scan.SAP[i][j] = lower.SA(i, j);
            scan.SMI[i][j] = static_cast<float>((Wide(upper.SM(i, j)) - scan.SMP[i][j]) * scan.TFRAC + scan.SMP[i][j]);
            // From 170 to -170 degrees the way is 20 degrees up, not 340 down.
            const Wide turn = std::remainder(Wide(upper.SA(i, j)) - scan.SAP[i][j], 360.0L);
            scan.SAI[i][j] = static_cast<float>(turn * scan.TFRAC + scan.SAP[i][j]);
            SM[i][j] = scan.SMI[i][j];
            SA[i][j] = scan.SAI[i][j];
        }
    }
    return Lookup::interpolated;
}

}  // namespace touchstone
