// Standard values: the nearest value of the series for each part, then the
// best set of neighbours (each part one value below, the same, or one
// above), checked against every set worked out here with the mismatch of
// the network's own input impedance.
#include "design/standard_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/matching_networks.h"
#include "elements.h"

namespace {

using design::Complex;
using design::Connection;
using design::Element;
using design::Kind;
using design::Schematic;
using design::Series;

using design::testing::F;
using design::testing::lossless_impedance;
using design::testing::W;

const Complex S11 = std::polar(0.6, -120 * std::numbers::pi / 180), S21 = 4.0;

// A unilateral transistor with a matched output: GT depends on the input
// network alone.
design::BandInput unilateral_transistor() {
    design::BandInput band;
    band.freq_hz = {F};
    band.s = {{S11, 0.0, S21, 0.0}};
    band.noise = {std::nullopt};
    return band;
}

// GT from the input network's mismatch: (1 - |Γ|^2) |S21|^2 / (1 - |S11|^2),
// Γ of the impedance at the 50-ohm port.
double expected_gt(const Schematic& s) {
    Complex z = 50.0 * (1.0 + S11) / (1.0 - S11);
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
        const Complex x = lossless_impedance(it->parts[0]);
        z = it->connection == Connection::series ? z + x : 1.0 / (1.0 / z + 1.0 / x);
    }
    const Complex gamma = (z - 50.0) / (z + 50.0);
    return 10 * std::log10((1 - std::norm(gamma)) * std::norm(S21) / (1 - std::norm(S11)));
}

struct StandardCase {
    design::NetworkChoice network;
    Series series;
    std::size_t sets;
};

TEST(NeighbourSearch, KeepsTheBestOfEverySet) {
    const StandardCase cases[] = {
        {{design::Network::l, {}}, Series::E12, 9},
        {{design::Network::l, {}}, Series::E24, 9},
        {{design::Network::pi, 2.5}, Series::E12, 27},
        {{design::Network::tee, 3.0}, Series::E24, 27},
    };
    const auto band = design::prepare_band(unilateral_transistor());
    const Complex zs = std::conj(50.0 * (1.0 + S11) / (1.0 - S11));
    for (const StandardCase& c : cases) {
        SCOPED_TRACE(design::series_name(c.series));
        const design::PartsChoice parts{c.series, std::nullopt, std::nullopt, W};
        const design::NeighbourRequest request{{design::Goal::gain, 0}, parts, 0.05, true, 0};
        for (const auto& solution : design::input_networks(c.network, zs, W).solutions) {
            SCOPED_TRACE(solution.label);
            const Schematic nearest = design::nearest_values(Schematic{solution.elements}, parts);
            ASSERT_EQ(design::neighbour_sets(nearest), c.sets);
            // Every set, by the mismatch formula: the best GT.
            double best = -INFINITY;
            for (std::size_t k = 0; k < c.sets; ++k) {
                Schematic s = nearest;
                std::size_t code = k;
                for (Element& e : s.elements) {
                    design::Part& p = e.parts[0];
                    const auto v = code % 3 == 0 ? design::below(*p.standard)
                                   : code % 3 == 1 ? *p.standard
                                                   : design::above(*p.standard);
                    p.value = v.value();
                    code /= 3;
                }
                best = std::max(best, expected_gt(s));
            }
            const auto chosen = design::best_neighbours(nearest, request, band, band);
            ASSERT_TRUE(chosen);
            EXPECT_NEAR(expected_gt(*chosen), best, 1e-9);
            EXPECT_NEAR(design::amplifier_score(*chosen, band[0]).gt_db, best, 1e-9);
            for (std::size_t i = 0; i < chosen->elements.size(); ++i) {
                const auto& was = *nearest.elements[i].parts[0].standard;
                const auto& now = *chosen->elements[i].parts[0].standard;
                EXPECT_TRUE(now == was || now == design::below(was) || now == design::above(was));
            }
        }
    }
}

TEST(StandardValues, NearestValuesAndLosses) {
    Schematic exact;
    Element l, c;
    l.parts[0] = design::make_part(Kind::L, 4.303e-9, W, std::nullopt);
    c.parts[0] = design::make_part(Kind::C, 0.72e-12, W, std::nullopt);
    c.connection = Connection::shunt;
    exact.elements = {l, c};
    const design::PartsChoice lossy{Series::E24, 30.0, 200.0, W};
    const Schematic s = design::nearest_values(exact, lossy);
    EXPECT_NEAR(s.elements[0].parts[0].value, 4.3e-9, 1e-21);
    EXPECT_NEAR(s.elements[1].parts[0].value, 0.75e-12, 1e-24);
    EXPECT_NEAR(s.elements[0].parts[0].esr, W * 4.3e-9 / 30, 1e-5);
    EXPECT_NEAR(s.elements[1].parts[0].esr, 1 / (W * 0.75e-12 * 200), 1e-5);
    EXPECT_EQ(s.elements[0].parts[0].exact, 4.303e-9);
    // Exact values are built as written, six digits, and not searched.
    const Schematic e = design::nearest_values(exact, {Series::exact, std::nullopt, std::nullopt, W});
    EXPECT_EQ(e.elements[0].parts[0].value, 4.303e-9);
    EXPECT_FALSE(e.elements[0].parts[0].standard);
    EXPECT_EQ(design::neighbour_sets(e), 1u);
}

}  // namespace
