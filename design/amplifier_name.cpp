// The amplifier's subcircuit name, from the file the netlist goes to: two
// designs written to two files can be included in one deck.
#include <algorithm>
#include <cctype>

#include "design/outputs.h"

namespace design {
namespace {

// SPICE reads names without regard to case.
std::string case_folded(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::string amplifier_name(const std::string& file, const BandInput& band) {
    const std::string name = device_name(file);
    return case_folded(name) == case_folded(device_name(band.file)) ? name + "_amp" : name;
}

}  // namespace design
