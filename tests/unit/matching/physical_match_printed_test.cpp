// The element values as printed (three decimals in pF, uH or nH) must still
// make the match at GHz: each solution is rebuilt from its printed values at
// 2.4 GHz and must show the source the conjugate of the source impedance,
// and those values must fix the match to within 1% of the source impedance.
// In uH alone an inductor of 1.33 nH would print as 0.001 (25% off).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "matching/circuits.h"
#include "matching/l_section.h"
#include "matching/pi_network.h"
#include "matching/tee_network.h"
#include "network_model.h"

namespace {

using matching_test::Terminals;
using matching_test::Z;

// OMEGA at 2.4 GHz as the frame stores it.
const float OMEGA = static_cast<float>(2 * static_cast<long double>(3.1415927f) * 2.4e9L);
constexpr double HALF_UNIT = 0.0005;  // of the printed third decimal

struct Printed {
    double value;  // as printed, three decimals
    std::string unit;
};
using Values = std::vector<std::optional<Printed>>;  // nullopt: open shunt element
using Circuit = std::function<Z(const std::vector<std::optional<double>>&)>;

std::optional<Printed> printed(const matching::Element& e) {
    if (e.open) return std::nullopt;
    matching::ElementValue v = matching::element_value(e.X, OMEGA);
    return Printed{std::round(double(v.value) * 1000) / 1000, v.unit};
}

double reactance(const Printed& p) {
    if (p.unit == "pF") return -1e12 / (p.value * OMEGA);
    return p.value * OMEGA / (p.unit == "nH" ? 1e9 : 1e6);
}

std::vector<std::optional<double>> reactances(const Values& values) {
    std::vector<std::optional<double>> x;
    for (const auto& p : values) x.push_back(p ? std::optional<double>(reactance(*p)) : std::nullopt);
    return x;
}

// A printed 0 is an element of reactance 0 (exact); any other value may be
// off by half a unit of its last decimal.
void expect_conjugate(const Circuit& circuit, const Values& values, Z source, int& nH) {
    Z seen = circuit(reactances(values));
    Z wanted = std::conj(source);
    double allowance = 1e-9 * std::abs(wanted);
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!values[k] || values[k]->value == 0) continue;
        nH += values[k]->unit == "nH";
        double change = 0;
        for (double step : {-HALF_UNIT, HALF_UNIT}) {
            Values moved = values;
            moved[k]->value += step;
            change = std::max(change, std::abs(circuit(reactances(moved)) - seen));
        }
        allowance += change;
    }
    EXPECT_LE(std::abs(seen - wanted), allowance) << "seen " << seen << ", wanted " << wanted;
    EXPECT_LE(allowance, 0.01 * std::abs(wanted)) << "printed values too coarse";
}

const std::vector<Terminals> TERMINALS = {
    {50, 0, 10, 0}, {10, 0, 50, 0}, {50, 0, 10, 5}, {50, 10, 10, -5}, {75, 0, 50, 0}, {50, 0, 5, 2},
};

TEST(PhysicalMatchAsPrinted, LSectionAt2400MHz) {
    int nH = 0;
    for (const Terminals& t : TERMINALS) {
        SCOPED_TRACE(testing::Message() << t.Ri << ", " << t.Xi << ", " << t.Ro << ", " << t.Xo);
        matching::LSection r = matching::l_section(t.Ri, t.Xi, t.Ro, t.Xo);
        Z load(t.Ro, t.Xo), source(t.Ri, t.Xi);
        Circuit at_input = [&](const auto& x) { return matching_test::l_at_input(load, x[0], *x[1]); };
        Circuit at_output = [&](const auto& x) { return matching_test::l_at_output(load, x[0], *x[1]); };
        for (const auto& s : r.at_input.solutions) expect_conjugate(at_input, {printed(s.Xp), printed(s.Xs)}, source, nH);
        for (const auto& s : r.at_output.solutions) expect_conjugate(at_output, {printed(s.Xp), printed(s.Xs)}, source, nH);
    }
    EXPECT_GT(nH, 0);
}

TEST(PhysicalMatchAsPrinted, PiNetworkAt2400MHz) {
    int nH = 0;
    for (const Terminals& t : TERMINALS) {
        SCOPED_TRACE(testing::Message() << t.Ri << ", " << t.Xi << ", " << t.Ro << ", " << t.Xo);
        matching::PiNetwork r = matching::pi_network(t.Ri, t.Xi, t.Ro, t.Xo);
        Circuit pi = [&](const auto& x) { return matching_test::pi(Z(t.Ro, t.Xo), x[0], *x[1], x[2]); };
        for (const auto& s : r.solutions)
            expect_conjugate(pi, {printed(s.Xa), printed(s.Xb), printed(s.Xc)}, Z(t.Ri, t.Xi), nH);
    }
    EXPECT_GT(nH, 0);
}

TEST(PhysicalMatchAsPrinted, TeeNetworkAt2400MHz) {
    int nH = 0;
    for (const Terminals& t : TERMINALS) {
        SCOPED_TRACE(testing::Message() << t.Ri << ", " << t.Xi << ", " << t.Ro << ", " << t.Xo);
        matching::TeeNetwork r = matching::tee_network(t.Ri, t.Xi, t.Ro, t.Xo);
        Circuit tee = [&](const auto& x) { return matching_test::tee(Z(t.Ro, t.Xo), *x[0], x[1], *x[2]); };
        for (const auto& s : r.solutions)
            expect_conjugate(tee, {printed(s.XA), printed(s.XB), printed(s.XC)}, Z(t.Ri, t.Xi), nH);
    }
    EXPECT_GT(nH, 0);
}

}  // namespace
