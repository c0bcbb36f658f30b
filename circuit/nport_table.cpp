#include "circuit/nport_table.h"

#include <algorithm>
#include <cmath>

#include "twoport/convert.h"
#include "twoport/correlation.h"

namespace circuit {

const NPortSample* sample_at(const NPortTable& table, double freq_hz) {
    const auto& s = table.samples;
    auto it = std::lower_bound(s.begin(), s.end(), freq_hz,
                               [](const NPortSample& x, double f) { return x.freq_hz < f; });
    const double room = 1e-9 * std::abs(freq_hz);
    const NPortSample* best = nullptr;
    if (it != s.end() && std::abs(it->freq_hz - freq_hz) <= room) best = &*it;
    if (it != s.begin() && std::abs(std::prev(it)->freq_hz - freq_hz) <= room) {
        const NPortSample* below = &*std::prev(it);
        if (!best || freq_hz - below->freq_hz < best->freq_hz - freq_hz) best = below;
    }
    return best;
}

NPortSample two_port_sample(double freq_hz, const twoport::Mat2& s, const std::optional<twoport::NoiseParams>& noise,
                            double z0) {
    const twoport::Mat2 y = twoport::s_to_y(s, z0);
    NPortSample sample{freq_hz, from_mat2(y), std::nullopt};
    if (noise) sample.cy = from_mat2(twoport::cy_from_ca(twoport::ca_from_noise(*noise, z0), y));
    return sample;
}

NPortSample passive_sample(double freq_hz, Matrix y, double t) {
    Matrix cy = hermitian_part(y);
    for (Complex& x : cy.a) x *= t / twoport::T0;
    return {freq_hz, std::move(y), std::move(cy)};
}

}  // namespace circuit
