#pragma once
// A deck that runs as it is in ngspice (`ngspice -b FILE`): the amplifier's
// subcircuit, a linear model of its transistor (spice_model.h), 50-ohm
// ports, and a control block that sets the model to each frequency of the
// band in turn and prints one line per frequency:
//     FREQ_HZ S11_DB S21_DB S12_DB S22_DB [NF_DB]
// the noise figure from a 50-ohm source where the file has noise data.
#include <string>

#include "design/band_input.h"
#include "design/design.h"

namespace design {

// The instance of the amplifier in the deck; its transistor is X1 inside it.
inline constexpr const char* BENCH_AMPLIFIER = "XAMP";

std::string design_bench(const Design& design, const BandInput& band, const std::string& amplifier);

}  // namespace design
