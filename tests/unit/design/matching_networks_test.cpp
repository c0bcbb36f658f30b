// The matching networks present what the transistor is to see: worked out
// here by the ladder's own arithmetic (series impedances add, shunt
// admittances add), from the 50-ohm port towards the transistor.
#include "design/matching_networks.h"
#include "elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using design::Complex;
using design::Connection;
using design::Element;
using design::Kind;
using design::Network;
using design::NetworkChoice;

using design::testing::W;

Complex impedance(const Element& e) {
    EXPECT_EQ(e.count, 1);
    return design::testing::lossless_impedance(e.parts[0]);
}

// The impedance at the far end of the elements, walked in the given order
// from a 50-ohm termination.
Complex looking_in(Complex z, const std::vector<Element>& elements, bool backwards) {
    auto step = [&](const Element& e) {
        if (e.connection == Connection::series) z += impedance(e);
        else z = 1.0 / (1.0 / z + 1.0 / impedance(e));
    };
    if (backwards)
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) step(*it);
    else
        for (const Element& e : elements) step(e);
    return z;
}

struct NetworkCase {
    NetworkChoice choice;
    Complex z;
    std::size_t solutions;
};

TEST(MatchingNetworks, InputPresentsZsAndOutputPresentsZl) {
    const NetworkCase cases[] = {
        {{Network::l, {}}, {42.1, 2.7}, 2},     // below 50 ohms: the shunt element at the 50-ohm side
        {{Network::l, {}}, {75.4, -6.8}, 2},
        {{Network::l, {}}, {20, 35}, 4},        // both arrangements
        {{Network::l, {}}, {120, -80}, 2},
        {{Network::pi, {}}, {42.1, 2.7}, 2},    // the solver's minimum-Q pi
        {{Network::pi, {}}, {20, 35}, 2},       // the real side is the smaller: an L
        {{Network::tee, {}}, {20, 35}, 2},
        {{Network::tee, {}}, {120, -80}, 2},
        {{Network::pi, 3.0}, {42.1, 2.7}, 4},
        {{Network::pi, 3.0}, {120, -80}, 4},
        {{Network::tee, 3.0}, {42.1, 2.7}, 4},
        {{Network::tee, 4.0}, {20, 35}, 4},
    };
    for (const NetworkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.choice.network) << " q " << c.choice.q.value_or(0) << " z "
                                        << c.z);
        const auto in = design::input_networks(c.choice, c.z, W);
        const auto out = design::output_networks(c.choice, c.z, W);
        ASSERT_TRUE(in.error.empty()) << in.error;
        EXPECT_EQ(in.solutions.size(), c.solutions);
        EXPECT_EQ(out.solutions.size(), c.solutions);
        for (const auto& s : in.solutions) {
            SCOPED_TRACE(s.label);
            // The transistor at the end of the input network sees ZS.
            EXPECT_LT(std::abs(looking_in(50, s.elements, false) - c.z), 1e-4 * std::abs(c.z));
            for (const Element& e : s.elements) EXPECT_EQ(e.stage, design::Stage::input_network);
        }
        for (const auto& s : out.solutions)  // from the 50-ohm load back to the transistor
            EXPECT_LT(std::abs(looking_in(50, s.elements, true) - c.z), 1e-4 * std::abs(c.z)) << s.label;
    }
}

TEST(MatchingNetworks, FiftyOhmsNeedsNoNetwork) {
    for (Network n : {Network::l, Network::pi, Network::tee}) {
        const auto in = design::input_networks({n, {}}, 50.0, W);
        ASSERT_EQ(in.solutions.size(), 1u);
        EXPECT_TRUE(in.solutions[0].elements.empty());
    }
}

TEST(MatchingNetworks, EqualResistancesTakeOneSeriesElement) {
    for (NetworkChoice choice : {NetworkChoice{Network::l, {}}, NetworkChoice{Network::pi, {}}, NetworkChoice{Network::tee, 3.0}}) {
        for (const Complex z : {Complex{50, 20}, Complex{50, -35}}) {
            SCOPED_TRACE(z);
            const auto in = design::input_networks(choice, z, W), out = design::output_networks(choice, z, W);
            ASSERT_EQ(in.solutions.size(), 1u);
            ASSERT_EQ(out.solutions.size(), 1u);
            ASSERT_EQ(in.solutions[0].elements.size(), 1u);
            const Element& e = in.solutions[0].elements[0];
            EXPECT_EQ(e.connection, Connection::series);
            EXPECT_EQ(e.parts[0].kind, z.imag() > 0 ? Kind::L : Kind::C);
            EXPECT_LT(std::abs(looking_in(50, in.solutions[0].elements, false) - z), 1e-4 * std::abs(z));
            EXPECT_LT(std::abs(looking_in(50, out.solutions[0].elements, true) - z), 1e-4 * std::abs(z));
        }
    }
}

TEST(MatchingNetworks, QAtOrBelowTheLowestIsRefused) {
    const Complex z{20, 35};
    const double lowest = design::minimum_q(Network::pi, 50.0, std::conj(z));
    EXPECT_NEAR(lowest, std::sqrt((20 * 20 + 35 * 35) / 20.0 / 50 - 1), 1e-6);
    EXPECT_FALSE(design::input_networks({Network::pi, lowest * 0.99}, z, W).error.empty());
    EXPECT_TRUE(design::input_networks({Network::pi, lowest * 1.5}, z, W).error.empty());
    EXPECT_NEAR(design::minimum_q(Network::tee, 50.0, 20.0), std::sqrt(50 / 20.0 - 1), 1e-6);
}

}  // namespace
