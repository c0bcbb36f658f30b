#pragma once
// What the design side takes from a transistor's file: the frequencies of
// the band (the file's points and the design frequency F, rising), the
// S-parameters at 50 ohms and the noise parameters where the file's noise
// rows cover a frequency. The reading and the interpolation are the
// caller's; this is plain data.
#include <optional>
#include <string>
#include <vector>

#include "twoport/mat2.h"
#include "twoport/noise.h"

namespace design {

struct BandInput {
    std::string file;          // the name as the user gave it
    std::string unit = "GHZ";  // the file's frequency unit, as its option line spells it
    double unit_hz = 1e9;      // hertz per unit
    std::vector<double> freq_hz;                              // rising strictly
    std::size_t f_index = 0;                                  // F's index in freq_hz
    std::vector<twoport::Mat2> s;                             // at 50 ohms, one per frequency
    std::vector<std::optional<twoport::NoiseParams>> noise;  // one per frequency; Γopt at 50 ohms
    bool has_noise_rows = false;                              // the file has a noise block
    bool at_interpolated = false;  // F lies between two of the file's points
};

}  // namespace design
