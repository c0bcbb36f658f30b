#pragma once
// Circuits for the tests: a two-port's nodes "in" and "out" as ports 1 and
// 2, and its solution as a noisy two-port.
#include <gtest/gtest.h>

#include "circuit/circuit.h"
#include "circuit/two_port.h"

namespace circuit::testing {

inline Circuit with_ports(double z0 = 50.0) {
    Circuit c;
    const Node in = node(c, "in"), out = node(c, "out");
    c.ports = {{in, z0}, {out, z0}};
    return c;
}

inline twoport::NoisyTwoPort solved(const Circuit& c, double freq_hz) {
    const auto n = as_two_port(analyse(c, freq_hz));
    EXPECT_TRUE(n);
    return n ? *n : twoport::NoisyTwoPort{};
}

inline double distance(const twoport::Mat2& x, const twoport::Mat2& y) {
    return std::max({std::abs(x.m11 - y.m11), std::abs(x.m12 - y.m12), std::abs(x.m21 - y.m21),
                     std::abs(x.m22 - y.m22)});
}

}  // namespace circuit::testing
