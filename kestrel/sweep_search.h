#pragma once
// The grid search behind OPT: the transducer gain at every point of a grid
// of source (or load) impedances, and the point with the highest gain.
// Pure: no console; no arithmetic faults (a point without a finite gain is
// simply not a candidate).
#include "kestrel/state.h"

namespace kestrel {

enum class SweptSide { source, load };

// The five numbers typed for the grid, in ohms, and N, the number of steps.
struct SweepGrid {
    float start_r = 0, start_x = 0, end_r = 0, end_x = 0, N = 0;
};

// What a grid point's gain needs of the device and the side that stays.
struct SweepDevice {
    Complex S11, S22, S12S21;
    float SM21 = 0;     // |S21| as stored
    Reflection fixed;   // GAMMAL for a source sweep, GAMMAS for a load sweep
    float Z0 = 50;
};
SweepDevice sweep_device(const State& s, SweptSide side);

// The transducer gain GT of the terminations GAMMAS, GAMMAL (re, im and
// mag as stored) by the grid point's formula; not finite where the formula
// has no finite value.
float grid_point_gain(const State& s, const Reflection& GAMMAS, const Reflection& GAMMAL);
// A gain has a dB value when it is above 0 and finite.
bool gain_has_db(float gain);
float gain_db(float gain);  // (ln gain / ln 10) 10

struct SweepOutcome {
    bool moved = false;  // a grid point beat the threshold
    Complex z;           // the chosen normalised impedance (when moved)
    float db = 0;        // its gain in dB (when moved)
    long long points = 0;  // grid points visited
};

// Visits the grid in order (resistance outer, reactance inner) and keeps
// each point whose gain in dB is strictly above the running threshold, which
// starts as the dB value of start_gain (the gain of the terminations at the
// start); when that has no dB value, every point with one beats it.
SweepOutcome sweep_search(SweptSide side, const SweepDevice& device, const SweepGrid& grid, float start_gain);

}  // namespace kestrel
