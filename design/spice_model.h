#pragma once
// A linear model of the transistor as SPICE elements, for a simulator to
// reproduce its file at one frequency at a time: the Y-parameters from the
// file's S-parameters as controlled sources, and its noise as two noise
// currents at the ports, correlated as the noise parameters say, made of
// the thermal noise of two resistors. The subcircuit is the same at every
// frequency; only its element values change (a deck's control block sets
// them, spice_bench.cpp).
#include <optional>
#include <string>
#include <vector>

#include "twoport/mat2.h"
#include "twoport/noise.h"

namespace design {

// The model at one frequency. Port currents I = Y V + A n, where n holds
// two independent noise currents of unit correlation (those of 1-ohm
// resistors at T0, correlation.h's normalisation), so that A A^H = CY.
struct ModelValues {
    twoport::Mat2 y;            // siemens
    twoport::Mat2 a;            // zero where the file has no noise here
    bool has_noise = false;
    bool realisable = true;     // false: CY is not positive (4 Rn Gopt < Fmin - 1)
};

ModelValues model_values(const twoport::Mat2& s, const std::optional<twoport::NoiseParams>& noise);

// One value of the subcircuit that changes with frequency: the element, its
// parameter as ngspice's `alter` names it, and the name of the control
// block's vector holding it per frequency.
struct ModelSetting {
    std::string element, parameter, vector;
    double value = 0;
};

// Every setting at angular frequency omega, in the subcircuit's order.
std::vector<ModelSetting> model_settings(const ModelValues& values, double omega);

// The subcircuit NAME with pins p1 (port 1), p2 (port 2) and c (common),
// its values zero until set.
std::string model_subcircuit(const std::string& name);

}  // namespace design
