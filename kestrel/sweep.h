#pragma once
// The grid search behind OPT: the transducer gain at every point of a grid
// of source (or load) impedances, and the point with the highest gain among
// those at which the amplifier is stable. Pure: no console.
#include "kestrel/state.h"
#include "numeric/checked.h"

namespace kestrel {

enum class SweptSide { source, load };

// The five numbers typed for the grid, in ohms, and N, the number of steps.
struct SweepGrid {
    float start_r = 0, start_x = 0, end_r = 0, end_x = 0, N = 0;
};

// What a grid point's gain needs of the device.
struct SweepDevice {
    Complex S11, S22, S12S21;
    float SM21 = 0;  // |S21| as stored
    float Z0 = 50;
};
SweepDevice sweep_device(const State& s);

// The transducer gain of one pair of terminations by the grid point's
// formula, and whether the amplifier is stable with them: both passive
// (|GAMMAS| < 1, |GAMMAL| < 1) and neither port with a negative resistance
// (|GAMMAIN| < 1, |GAMMAOUT| < 1).
struct PointGain {
    enum class Value { GT, GTDB };
    float GT = 0;
    float GTDB = 0;  // (ln GT / ln 10) 10
    bool stable = false;
    numeric::Stop<Value> stop;
    // A point the search may choose: stable, and with a dB value.
    bool candidate() const { return stable && !stop; }
};
PointGain point_gain(const SweepDevice& device, const Reflection& GAMMAS, const Reflection& GAMMAL);

struct SweepOutcome {
    bool moved = false;    // a candidate beat the threshold
    Complex z;             // the chosen normalised impedance (when moved)
    float db = 0;          // its gain in dB (when moved)
    long long points = 0;  // grid points visited
};

// Visits the grid in order (resistance outer, reactance inner) with
// `fixed` as the termination that stays, and keeps each candidate whose
// gain in dB is strictly above the running threshold, which starts as the
// dB value of `start` (the terminations in force); when `start` is no
// candidate, every candidate beats it. `threads`: 0 for every processor the
// program may run on (one for a small grid), otherwise exactly that many;
// the choice is the same for any number.
SweepOutcome sweep_search(SweptSide side, const SweepDevice& device, const Reflection& fixed, const SweepGrid& grid,
                          const PointGain& start, unsigned threads = 0);

}  // namespace kestrel
