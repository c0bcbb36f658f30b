#include "circuit/two_port.h"

#include "twoport/convert.h"

namespace circuit {

std::optional<twoport::NoisyTwoPort> as_two_port(const Solution& solution) {
    if (solution.fault != Fault::none || solution.z0.size() != 2 || solution.z0[0] != solution.z0[1])
        return std::nullopt;
    const double z0 = solution.z0[0];
    twoport::NoisyTwoPort n;
    n.abcd = twoport::s_to_abcd(to_mat2(solution.s), z0);
    if (!solution.has_noise) return n;
    const twoport::Mat2& a = n.abcd;
    const twoport::Mat2 m{1.0, -(a.m11 + a.m12 / z0), -1.0 / z0, -(a.m21 + a.m22 / z0)};
    n.ca = m * to_mat2(solution.cv) * twoport::conj_transpose(m);
    return n;
}

}  // namespace circuit
