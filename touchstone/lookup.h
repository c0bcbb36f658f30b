#pragma once
// The S-parameters of a Touchstone table at one frequency as the TOU
// screens take them, in single precision: a data point's own values, or
// values interpolated linearly in frequency between the two points around
// it. Each point is rounded to single where it is looked up, in the
// arithmetic the screens' figures were always worked out in. Pure.
#include <vector>

#include "touchstone/touchstone.h"

namespace touchstone {

// One point in single precision: the frequency in the file's unit, S11,
// S21, S12, S22 (in this order) at 50 ohms, linear magnitude and angle in
// degrees.
struct SinglePoint {
    float freq = 0;
    float mag[4] = {}, ang[4] = {};
    float SM(int i, int j) const { return mag[Point::index(i, j)]; }
    float SA(int i, int j) const { return ang[Point::index(i, j)]; }
};

// A stored point of a file read without error, rounded to single.
SinglePoint single_point(const Encoding& encoding, const Point& point);

enum class Lookup { exact, interpolated, out_of_range };

// On exact and interpolated, `at` receives the values at FREQ; on
// out_of_range nothing is written. Magnitudes are interpolated as they
// are, angles along the shorter way round, with the fraction of the way
// between the two points' frequencies as singles.
Lookup lookup(const Data& data, float FREQ, SinglePoint& at);

// The noise rows as the screens take them (touchstone::noise_at finds the
// values between them).
std::vector<Noise> single_noise_rows(const Data& data);

}  // namespace touchstone
