// Every solution, built as a circuit from its reactances and terminated with
// the load, must show the source the conjugate of the source impedance.
// The circuit model knows nothing of the solvers' formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "matching/l_section.h"
#include "matching/pi_network.h"
#include "matching/tee_network.h"
#include "network_model.h"

namespace {

using matching_test::Terminals;
using matching_test::Z;


// The reactances of one solution in circuit order; nullopt for an open
// shunt element.
using Reactances = std::vector<std::optional<double>>;
using Circuit = std::function<Z(const Reactances&)>;

Reactances reactances(std::initializer_list<matching::Element> elements) {
    Reactances x;
    for (const matching::Element& e : elements) x.push_back(e.open ? std::nullopt : std::optional<double>(e.X));
    return x;
}

// The match holds to printing precision: the allowance is what the circuit
// changes when each reactance moves by half a unit of its printed second
// decimal (or of single precision, where that is coarser).
void expect_conjugate(const Circuit& circuit, const Reactances& x, const Terminals& t) {
    Z seen = circuit(x);
    Z wanted(t.Ri, -double(t.Xi));
    double allowance = 1e-9 * std::abs(wanted);
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (!x[k]) continue;
        Reactances moved = x;
        *moved[k] += std::max(0.005, std::abs(*x[k]) * 0x1p-23);
        allowance += std::abs(circuit(moved) - seen);
    }
    EXPECT_LE(std::abs(seen - wanted), allowance) << "seen " << seen << ", wanted " << wanted;
}

std::vector<Terminals> terminals() {
    // The cases the other tests print, then a grid of sources and loads.
    std::vector<Terminals> all = {
        {50, 0, 10, 0},  {10, 0, 50, 0},  {10, 30, 20, 40}, {50, 25, 50, 0}, {50, 0, 10, 5},
        {10, 5, 50, 0},  {50, 10, 10, -5}, {50, 50, 25, 25}, {50, 0, 50, 0},  {50, 10, 50, -5}, {50, 10, 50, -10},
        {12345678, 0, 10, 5}, {50, 0, 10, 0.001f}, {1, 9, 82, 0},
    };
    for (float Ri : {1.0f, 10.0f, 50.0f, 75.0f, 300.0f})
        for (float Xi : {-40.0f, 0.0f, 25.0f, 100.0f})
            for (float Ro : {1.0f, 10.0f, 50.0f, 75.0f, 300.0f})
                for (float Xo : {-40.0f, 0.0f, 25.0f, 100.0f}) all.push_back({Ri, Xi, Ro, Xo});
    return all;
}

// Equal resistances: the series reactance alone makes the match, and where
// no network is needed the load already is the conjugate of the source.
// Returns how many solutions the solver's network should have.
std::size_t expect_series_match(const matching::SeriesMatch& m, const Terminals& t) {
    Z load(t.Ro, t.Xo);
    if (m.match == matching::Match::none) {
        EXPECT_LE(std::abs(load - Z(t.Ri, -double(t.Xi))), 1e-9 * std::abs(load));
    }
    if (m.match == matching::Match::series_only)
        expect_conjugate([&](const Reactances& x) { return matching_test::series(load, *x[0]); }, {m.X}, t);
    EXPECT_EQ(m.match != matching::Match::network, t.Ri == t.Ro);
    return m.match == matching::Match::network ? 2 : m.match == matching::Match::series_only ? 1 : 0;
}

TEST(PhysicalMatch, LSection) {
    int checked = 0;
    for (const Terminals& t : terminals()) {
        SCOPED_TRACE(testing::Message() << t.Ri << ", " << t.Xi << ", " << t.Ro << ", " << t.Xo);
        matching::LSection r = matching::l_section(t.Ri, t.Xi, t.Ro, t.Xo);
        ASSERT_FALSE(r.stop) << numeric::message(r.stop.fault);
        if (expect_series_match(r.series, t) != 2) {
            EXPECT_FALSE(r.at_input.solved || r.at_output.solved);
        }
        Z load(t.Ro, t.Xo);
        Circuit at_input = [&](const Reactances& x) { return matching_test::l_at_input(load, x[0], *x[1]); };
        Circuit at_output = [&](const Reactances& x) { return matching_test::l_at_output(load, x[0], *x[1]); };
        for (const auto& s : r.at_input.solutions) expect_conjugate(at_input, reactances({s.Xp, s.Xs}), t);
        for (const auto& s : r.at_output.solutions) expect_conjugate(at_output, reactances({s.Xp, s.Xs}), t);
        checked += int(r.at_input.solutions.size() + r.at_output.solutions.size());
    }
    EXPECT_GT(checked, 0);
}

TEST(PhysicalMatch, PiNetwork) {
    for (const Terminals& t : terminals()) {
        SCOPED_TRACE(testing::Message() << t.Ri << ", " << t.Xi << ", " << t.Ro << ", " << t.Xo);
        matching::PiNetwork r = matching::pi_network(t.Ri, t.Xi, t.Ro, t.Xo);
        ASSERT_FALSE(r.stop) << numeric::message(r.stop.fault);
        ASSERT_EQ(r.solutions.size(), expect_series_match(r.series, t));
        Circuit pi = [&](const Reactances& x) { return matching_test::pi(Z(t.Ro, t.Xo), x[0], *x[1], x[2]); };
        for (const auto& s : r.solutions) expect_conjugate(pi, reactances({s.Xa, s.Xb, s.Xc}), t);
    }
}

TEST(PhysicalMatch, TeeNetwork) {
    for (const Terminals& t : terminals()) {
        SCOPED_TRACE(testing::Message() << t.Ri << ", " << t.Xi << ", " << t.Ro << ", " << t.Xo);
        matching::TeeNetwork r = matching::tee_network(t.Ri, t.Xi, t.Ro, t.Xo);
        ASSERT_FALSE(r.stop) << numeric::message(r.stop.fault);
        ASSERT_EQ(r.solutions.size(), expect_series_match(r.series, t));
        Circuit tee = [&](const Reactances& x) { return matching_test::tee(Z(t.Ro, t.Xo), *x[0], x[1], *x[2]); };
        for (const auto& s : r.solutions) expect_conjugate(tee, reactances({s.XA, s.XB, s.XC}), t);
    }
}

// A shunt element left open must really be unnecessary: with it open the
// match holds, which the general check above already shows for these
// cases; here it is checked that the cases do produce an open element.
TEST(PhysicalMatch, OpenElementsAppearWhereTheyShould) {
    EXPECT_EQ(matching::l_section(50, 25, 50, 0).series.match, matching::Match::series_only);
    EXPECT_TRUE(matching::pi_network(50, 25, 50, 0).solutions.at(0).Xa.open);
    EXPECT_TRUE(matching::pi_network(50, 25, 50, 0).solutions.at(0).Xc.open);
    EXPECT_TRUE(matching::pi_network(50, 0, 10, 0).solutions.at(0).Xc.open);
    EXPECT_TRUE(matching::pi_network(50, 50, 25, 25).solutions.at(1).Xa.open);
    EXPECT_TRUE(matching::tee_network(50, 10, 50, -5).solutions.at(0).XB.open);
}

}  // namespace
