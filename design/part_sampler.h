#pragma once
// The draws of a tolerance run: each part's value times a factor uniform in
// [1 - t, 1 + t). The engine is std::mt19937_64, whose sequence the C++
// standard defines for a seed; the mapping of its 64-bit words to [0, 1)
// is this file's own (the library's distributions differ between
// implementations), so that a seed gives the same factors on every machine.
#include <cstdint>
#include <optional>
#include <random>

#include "design/e_series.h"

namespace design {

// The tolerance of the parts of a series as a fraction of their value:
// E12 0.10, E24 0.05, E48 0.02, E96 0.01; none for exact values.
std::optional<double> series_tolerance(Series series);

// A 64-bit word to [0, 1): its top 53 bits times 2^-53, every value a
// double exactly.
double unit_interval(std::uint64_t word);

class PartSampler {
public:
    PartSampler(std::uint64_t seed, double tolerance) : engine_(seed), tolerance_(tolerance) {}
    // The next factor, 1 + t (2u - 1) with u = unit_interval(the next word).
    double next() { return 1 + tolerance_ * (2 * unit_interval(engine_()) - 1); }

private:
    std::mt19937_64 engine_;
    double tolerance_;
};

}  // namespace design
