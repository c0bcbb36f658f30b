#pragma once
// The finished amplifier (or any part of it) across the band: the parts'
// two-ports cascaded with the transistor's at each frequency, the noise
// carried with correlation matrices. A fast pure function of the parts'
// values and the band, so that many sets of values can be analysed: the
// transistor's chain matrix and noise are worked out once per frequency.
#include <optional>
#include <vector>

#include "design/band_input.h"
#include "design/schematic.h"

namespace design {

// The transistor at one frequency, ready to cascade.
struct DevicePoint {
    double freq_hz = 0;
    double omega = 0;
    twoport::NoisyTwoPort device;  // noise zero where the file has none
    bool has_noise = false;
};

std::vector<DevicePoint> prepare_band(const BandInput& band);

// The amplifier at one frequency, referred to 50 ohms at both ports.
struct PointResponse {
    double freq_hz = 0;
    twoport::Mat2 s;
    double mu = 0, mu_prime = 0, k = 0;
    bool stable = false;                         // mu > 1 and mu' > 1
    std::optional<double> nf_db;                 // from a 50-ohm source
    std::optional<twoport::NoiseParams> noise;   // of the whole amplifier
};

// The cascade's two-port at one frequency.
twoport::NoisyTwoPort cascade_at(const Schematic& schematic, const DevicePoint& point);

PointResponse respond(const Schematic& schematic, const DevicePoint& point);
std::vector<PointResponse> respond(const Schematic& schematic, const std::vector<DevicePoint>& band);

// The figures stability asks for, from S alone.
double lowest_mu(const twoport::Mat2& s);  // min(mu, mu')

// The band in the order a stability check visits it: where the transistor
// alone is least stable first, so that a failing candidate fails at once.
std::vector<DevicePoint> worst_first(const std::vector<DevicePoint>& band);

// The margin a stability figure must keep: at least 1 + margin, or above 1
// alone when the margin is 0.
inline constexpr double DEFAULT_MARGIN = 0.05;
bool meets_margin(double mu, double margin);
// True when min(mu, mu') meets the margin at every frequency (stops at the
// first that does not).
bool stable_across(const Schematic& schematic, const std::vector<DevicePoint>& band, double margin);

}  // namespace design
