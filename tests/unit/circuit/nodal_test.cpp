// The nodal analysis's own cases: a transistor whose common terminal is
// ground is its own two-port; a series resistor between two different
// references (the textbook S); a part given as an n-port by its
// admittance is that part; a part of zero impedance joins its nodes; the
// faults (no port, a floating node, no data at the frequency); the LU
// solve where the first pivot is zero.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "build.h"
#include "circuit/lu.h"
#include "twoport/convert.h"

namespace {

using circuit::Circuit;
using circuit::Fault;
using circuit::GROUND;
using circuit::testing::distance;
using circuit::testing::solved;
using circuit::testing::with_ports;
using twoport::Complex;
using twoport::Mat2;

const Mat2 ODD{{0.8, -0.45}, {0.02, 0.09}, {-2.5, 3.1}, {-0.3, 0.71}};  // active, non-reciprocal
const twoport::NoiseParams ODD_NOISE{1.4, {0.3, 0.4}, 12.0};

std::shared_ptr<circuit::NPortTable> table_at(double hz, const Mat2& s, const twoport::NoiseParams& n) {
    auto t = std::make_shared<circuit::NPortTable>();
    t->ports = 2;
    t->samples = {circuit::two_port_sample(hz, s, n)};
    return t;
}

TEST(Nodal, ADeviceOnGroundIsItsOwnTwoPort) {
    for (bool through_short : {false, true}) {
        SCOPED_TRACE(through_short);
        Circuit c = with_ports();
        const auto in = *find_node(c, "in"), out = *find_node(c, "out");
        const auto common = through_short ? node(c, "e") : GROUND;
        c.parts = {circuit::three_terminal("X1", in, out, common, table_at(1e9, ODD, ODD_NOISE))};
        if (through_short) c.parts.push_back(circuit::resistor("R0", common, GROUND, 0));
        const auto n = solved(c, 1e9);
        EXPECT_LT(distance(twoport::s_params(n), ODD), 1e-13);
        const auto p = twoport::noise_params(n);
        EXPECT_NEAR(p.fmin, ODD_NOISE.fmin, 1e-12);
        EXPECT_NEAR(std::abs(p.gamma_opt - ODD_NOISE.gamma_opt), 0, 1e-12);
        EXPECT_NEAR(p.rn, ODD_NOISE.rn, 1e-11);
    }
}

TEST(Nodal, SeriesResistorBetweenTwoReferences) {
    // S11 = (R + z2 - z1) / (R + z1 + z2), S21 = 2 sqrt(z1 z2) / (R + z1 + z2).
    const double r = 30, z1 = 50, z2 = 75;
    Circuit c;
    const auto a = node(c, "a"), b = node(c, "b");
    c.ports = {{a, z1}, {b, z2}};
    c.parts = {circuit::resistor("R1", a, b, r)};
    const auto sol = circuit::analyse(c, 1e6);
    ASSERT_EQ(sol.fault, Fault::none);
    const double d = r + z1 + z2;
    EXPECT_NEAR(std::abs(sol.s(0, 0) - (r + z2 - z1) / d), 0, 1e-15);
    EXPECT_NEAR(std::abs(sol.s(1, 1) - (r + z1 - z2) / d), 0, 1e-15);
    EXPECT_NEAR(std::abs(sol.s(1, 0) - 2 * std::sqrt(z1 * z2) / d), 0, 1e-15);
    EXPECT_NEAR(std::abs(sol.s(0, 1) - sol.s(1, 0)), 0, 1e-15);
    EXPECT_FALSE(as_two_port(sol));  // a noisy two-port needs one reference
}

TEST(Nodal, APartByItsAdmittanceIsThatPart) {
    // A lossy inductor in series, as a measured two-port against ground.
    const double hz = 2e9, l = 5e-9, loss = 3;
    const Complex y = 1.0 / Complex(loss, 2 * std::numbers::pi * hz * l);
    auto t = std::make_shared<circuit::NPortTable>();
    t->ports = 2;
    t->samples = {circuit::passive_sample(hz, circuit::from_mat2({y, -y, -y, y}))};
    Circuit part = with_ports(), measured = with_ports();
    const auto in = *find_node(part, "in"), out = *find_node(part, "out");
    part.parts = {circuit::inductor("L1", in, out, l, loss)};
    measured.parts = {circuit::nport("XL1", {in, out}, GROUND, t)};
    const auto a = solved(part, hz), b = solved(measured, hz);
    EXPECT_LT(distance(a.abcd, b.abcd), 1e-12);
    EXPECT_LT(distance(a.ca, b.ca), 1e-12);
    // The series element's own noise, as a twoport element has it.
    EXPECT_LT(distance(a.ca, twoport::series_element(1.0 / y).ca), 1e-12);
}

TEST(Nodal, ZeroImpedanceJoinsItsNodes) {
    // An inductor of 0 H and a resistor of 0 ohms between in and out: a through.
    for (const auto& short_part : {circuit::inductor("L1", 1, 2, 0), circuit::resistor("R1", 1, 2, 0)}) {
        Circuit c = with_ports();
        c.parts = {short_part, circuit::resistor("R2", 2, GROUND, 100)};
        const auto n = solved(c, 1e9);
        EXPECT_LT(distance(n.abcd, Mat2{1, 0, 0.01, 1}), 1e-15);
    }
    // An ideal inductor is a short at 0 Hz, a capacitor open.
    Circuit dc = with_ports();
    dc.parts = {circuit::inductor("L1", 1, 2, 1e-9), circuit::capacitor("C1", 2, GROUND, 1e-12, 0.5)};
    EXPECT_LT(distance(solved(dc, 0).abcd, twoport::identity()), 1e-15);
}

TEST(Nodal, Faults) {
    Circuit none;
    none.parts = {circuit::resistor("R1", node(none, "a"), GROUND, 50)};
    EXPECT_EQ(circuit::analyse(none, 1e9).fault, Fault::no_ports);

    Circuit floating = with_ports();  // node f joined only to itself
    const auto f = node(floating, "f");
    floating.parts = {circuit::resistor("R1", 1, 2, 10), circuit::capacitor("C1", f, f, 1e-12)};
    EXPECT_EQ(circuit::analyse(floating, 1e9).fault, Fault::singular);

    Circuit elsewhere = with_ports();
    elsewhere.parts = {circuit::three_terminal("X1", 1, 2, GROUND, table_at(1e9, ODD, ODD_NOISE))};
    EXPECT_EQ(circuit::analyse(elsewhere, 2e9).fault, Fault::no_data);
    EXPECT_EQ(circuit::analyse(elsewhere, 1e9 * (1 + 1e-12)).fault, Fault::none);

    Circuit grounded;  // a port on ground is a short: S = -1
    grounded.ports = {{GROUND, 50}};
    const auto s = circuit::analyse(grounded, 1e9);
    ASSERT_EQ(s.fault, Fault::none);
    EXPECT_EQ(s.s(0, 0), Complex(-1));
}

TEST(Lu, SolvesWhereTheFirstPivotIsZero) {
    circuit::Matrix a(3, 3), b(3, 1);
    a.a = {0, 2, 1, 1, 1, 1, 2, 1, {0, 3}};
    const Complex x[] = {1, {0, -2}, 3};
    for (std::size_t i = 0; i < 3; ++i) b(i, 0) = a(i, 0) * x[0] + a(i, 1) * x[1] + a(i, 2) * x[2];
    const auto f = circuit::lu_factor(a);
    ASSERT_TRUE(f);
    const auto got = circuit::lu_solve(*f, b);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(std::abs(got(i, 0) - x[i]), 0, 1e-15);
}

}  // namespace
