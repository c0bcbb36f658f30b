#include "design/circuit_response.h"

#include "circuit/two_port.h"
#include "twoport/decibel.h"
#include "twoport/stability.h"

namespace design {

std::optional<PointResponse> respond(const AmplifierCircuit& amplifier, double freq_hz) {
    const circuit::Solution solution = circuit::analyse(amplifier.circuit, freq_hz);
    const auto network = circuit::as_two_port(solution);
    if (!network) return std::nullopt;
    PointResponse r;
    r.freq_hz = freq_hz;
    r.s = twoport::s_params(*network);
    r.mu = twoport::mu(r.s);
    r.mu_prime = twoport::mu_prime(r.s);
    r.k = twoport::rollett_k(r.s);
    r.stable = r.mu > 1 && r.mu_prime > 1;
    if (solution.has_noise) {
        r.nf_db = twoport::power_db(twoport::noise_factor_zs(*network));
        r.noise = twoport::noise_params(*network);
    }
    return r;
}

}  // namespace design
