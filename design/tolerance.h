#pragma once
// The finished amplifier under the tolerance of its parts: samples of the
// parts' values, each part independently and uniformly within the
// tolerance of its value (part_sampler.h), each sample analysed at every
// frequency of the band. Worst corners are not enough (a sample between
// them can be worse), so the run samples; the yield is the share of
// samples stable at every frequency.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/amplifier_circuit.h"
#include "design/analysis.h"

namespace design {

inline constexpr int DEFAULT_SAMPLES = 1000, MOST_SAMPLES = 100000;
inline constexpr std::uint64_t DEFAULT_SEED = 1;

struct ToleranceChoice {
    int samples = DEFAULT_SAMPLES;
    std::uint64_t seed = DEFAULT_SEED;
    double tolerance = 0.05;  // a fraction of each part's value
    // A bought part (schematic.h) varies by its tolerance as sold instead,
    // uniformly within its value plus or minus its deviation (an amount
    // below 10 pF, a percent above); an ideal part by `tolerance`.
    bool as_sold = false;
};

// One sample: the parts' values and the amplifier they make.
struct Sample {
    std::vector<double> values;  // henries, farads or ohms, the parts in signal order
    double gt_db = 0, s11_db = 0, s22_db = 0;  // at F; 20 log10 |S|
    std::optional<double> nf_db;               // at F, from 50 ohms
    double mu_min = 0, mu_prime_min = 0;       // the lowest across the band
    bool stable = false;                       // mu > 1 and mu' > 1 at every frequency
};

struct ToleranceRun {
    ToleranceChoice choice;
    std::vector<std::string> refs;  // the varied parts in signal order: "C1", "L1", ...
    std::vector<Sample> samples;
    int stable = 0;  // samples stable at every frequency
};

// choice.samples samples of the amplifier's varied parts (varied_parts):
// sample k takes the draws k n to k n + n - 1 of the seed's sequence, one
// per part in signal order, and is analysed at every frequency of the
// band, F being band[f_index]; a part's loss resistance stays at its
// nominal value. By the circuit's cascade form where it has one, else by
// its nodes (the transistor's data then from the circuit's table). The
// samples are analysed on `threads` threads (0: one a processor this
// program may use), with the same result on any number.
ToleranceRun tolerance_run(const AmplifierCircuit& amplifier, const std::vector<DevicePoint>& band, std::size_t f_index,
                           const ToleranceChoice& choice, unsigned threads = 0);

// The lowest, the median (the mean of the middle two of an even count) and
// the highest of the values that are numbers; none when there are none.
struct Spread {
    double min = 0, median = 0, max = 0;
};
std::optional<Spread> spread(std::vector<double> values);

}  // namespace design
