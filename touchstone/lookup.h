#pragma once
// The S-parameters of a Touchstone table at one frequency: a data point's
// own values, or values interpolated linearly in frequency between the two
// points around it. Pure.
#include "touchstone/touchstone.h"

namespace touchstone {

enum class Lookup { exact, interpolated, out_of_range };

// The workings of one lookup, as the scan names them.
struct ScanState {
    float TFREQ = 0, TPREV = 0, TFRAC = 0;
    float SMP[3][3] = {}, SAP[3][3] = {};
    float SMI[3][3] = {}, SAI[3][3] = {};
};

// On exact and interpolated, SM and SA receive the values and `scan` the
// scan state (the point at or above FREQ in TFREQ, SMP/SAP the point below,
// TFRAC, and SMI/SAI the interpolated values); on out_of_range nothing is
// written. Magnitudes are interpolated as they are, angles along the
// shorter way round.
Lookup touchstone_lookup(const TouchstoneData& data, float FREQ, float (&SM)[3][3],
                         float (&SA)[3][3], ScanState& scan);

}  // namespace touchstone
