#pragma once
// Linear interpolation in frequency, the one rule of every lookup between
// two points of a file: a magnitude (or any other value) as it is, an
// angle along the shorter way round. Each side carries it in its own
// number type: the screens in extended precision between singles, the
// band side in double.
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "touchstone/touchstone.h"

namespace touchstone {

// `t` is the fraction of the way from `lo` to `hi`.
template <class T>
T between(T lo, T hi, T t) {
    return (hi - lo) * t + lo;
}

// From 170 to -170 degrees the way is 20 degrees up, not 340 down; `turn`
// is a whole turn in the angles' unit (360 or 2 pi).
template <class T>
T angle_between(T lo, T hi, T t, T turn) {
    return std::remainder(hi - lo, turn) * t + lo;
}

// The first of the indices 0 to n - 1 for which `below` (true of a first
// run of them, false of the rest, as for rising frequencies) is false; n
// where none is.
template <class Below>
std::size_t first_not_below(std::size_t n, Below below) {
    std::size_t low = 0, high = n;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (below(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The noise parameters at `freq` between two rows (lo.freq <= freq <=
// hi.freq, in any one unit): a row's own values at its frequency.
Noise noise_between(const Noise& lo, const Noise& hi, double freq);

// The same over rows rising in frequency: none outside their range.
std::optional<Noise> noise_at(const std::vector<Noise>& rows, double freq);

}  // namespace touchstone
