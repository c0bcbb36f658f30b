#pragma once
// An n-port's data across frequency: at each frequency its admittance
// matrix at the ports (each port between its node and the n-port's common
// terminal) and the correlation of its noise currents at the shorted ports
// (divided by 2 k T0, as twoport/correlation.h normalises). A transistor,
// a measured part, a block of any kind: the nodal analysis needs nothing
// else of it.
#include <optional>
#include <vector>

#include "circuit/matrix.h"
#include "twoport/noise.h"

namespace circuit {

struct NPortSample {
    double freq_hz = 0;
    Matrix y;                 // siemens, ports x ports
    std::optional<Matrix> cy;  // none: no noise data at this frequency
};

struct NPortTable {
    std::size_t ports = 0;
    std::vector<NPortSample> samples;  // frequencies rising
};

// The sample at freq_hz (within a part in 1e9 of it); none when the table
// has no data there. The table is not interpolated: its owner gives it at
// the frequencies it is analysed at.
const NPortSample* sample_at(const NPortTable& table, double freq_hz);

// A two-port from its S-parameters and noise parameters against z0 (port 1,
// port 2, each against the common terminal).
NPortSample two_port_sample(double freq_hz, const twoport::Mat2& s, const std::optional<twoport::NoiseParams>& noise,
                            double z0 = 50.0);

// A passive n-port from its admittance, with the thermal noise of its loss
// at temperature t: CY = (t / T0) (Y + Y^H) / 2.
NPortSample passive_sample(double freq_hz, Matrix y, double t = twoport::T0);

}  // namespace circuit
