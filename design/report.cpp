#include "design/outputs.h"

namespace design {

std::string design_report(const Design&, const BandInput&) { return "REPORT\n"; }

}  // namespace design
