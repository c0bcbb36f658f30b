// The stabiliser's choice on transistors whose trouble is known: none for a
// stable one, the output side for a negative output resistance, the input
// side for a negative input resistance, one at each port when both are
// negative, nothing at all when the margin asked is beyond any port loading.
// The stabilised transistor is worked out here by adding the elements'
// impedances to its Z matrix (series) or admittances to its Y matrix
// (shunt), not by the chain matrices the design uses.
#include "design/stabiliser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "twoport/convert.h"
#include "twoport/max_gain.h"
#include "twoport/stability.h"

namespace {

using design::Complex;
using design::Connection;
using design::Element;
using design::Kind;
using design::Stage;
using twoport::Mat2;

const double FREQS[] = {0.5e9, 1e9, 2e9};
const double AT_HZ = 1e9;

Complex deg(double mag, double angle) { return std::polar(mag, angle * std::numbers::pi / 180); }

design::BandInput flat(const Mat2& s) {
    design::BandInput band;
    for (double f : FREQS) {
        band.freq_hz.push_back(f);
        band.s.push_back(s);
        band.noise.push_back(std::nullopt);
    }
    return band;
}

Complex branch(const Element& e, double w) {
    auto z = [&](const design::Part& p) {
        return p.kind == Kind::R ? Complex(p.value) : p.kind == Kind::L ? Complex(0, w * p.value) : Complex(0, -1 / (w * p.value));
    };
    if (e.count == 1) return z(e.parts[0]);
    const Complex a = z(e.parts[0]), b = z(e.parts[1]);
    return e.branch == design::Branch::in_series ? a + b : a * b / (a + b);
}

// The transistor with its stabiliser, by Z and Y matrix addition.
Mat2 stabilised(Mat2 s, const std::vector<Element>& elements, double f) {
    for (const Element& e : elements) {
        const bool in = e.stage == Stage::input_stabiliser;
        const Complex x = branch(e, 2 * std::numbers::pi * f);
        if (e.connection == Connection::series) {
            Mat2 z = twoport::s_to_z(s);
            (in ? z.m11 : z.m22) += x;
            s = twoport::z_to_s(z);
        } else {
            Mat2 y = twoport::s_to_y(s);
            (in ? y.m11 : y.m22) += 1.0 / x;
            s = twoport::y_to_s(y);
        }
    }
    return s;
}

double lowest(const Mat2& s) { return std::min(twoport::mu(s), twoport::mu_prime(s)); }

design::StabiliserChoice choose(const design::BandInput& input, double margin) {
    const design::PartsChoice parts{design::Series::E12, std::nullopt, std::nullopt, 2 * std::numbers::pi * AT_HZ};
    const design::StabiliserRequest request{{design::Goal::gain, 0}, parts, margin, 1};
    return design::choose_stabiliser(request, design::prepare_band(input));
}

// The highest MAG a shunt resistor at the given port alone reaches with the
// margin: what the search must at least match.
double best_shunt_resistor(const Mat2& s, Stage stage) {
    double best = -INFINITY;
    for (double r = 10; r <= 1e4; r *= std::pow(10.0, 1 / 48.0)) {
        Element e;
        e.stage = stage;
        e.connection = Connection::shunt;
        e.parts[0].kind = Kind::R;
        e.parts[0].value = design::nearest_standard(design::Series::E12, r).value();
        const Mat2 t = stabilised(s, {e}, AT_HZ);
        if (lowest(t) >= 1.05) best = std::max(best, twoport::mag(t));
    }
    return best;
}

struct StabiliserCase {
    const char* name;
    Mat2 s;
    bool needed, found;
    int at_input, at_output;  // elements expected at each port; -1: any
    int shunt_side = 0;       // 1, 2: no worse than the best shunt resistor at the input, output
    double margin = 0.05;
};

TEST(Stabiliser, ChoiceOnKnownTroubles) {
    const StabiliserCase cases[] = {
        {"stable", {deg(0.3, -60), deg(0.01, 40), deg(3, 100), deg(0.4, -30)}, false, true, 0, 0},
        {"negative output", {deg(0.3, -60), deg(0.01, 40), deg(3, 100), deg(1.4, -30)}, true, true, -1, 1, 2},
        {"negative input", {deg(1.4, -30), deg(0.01, 40), deg(3, 100), deg(0.3, -60)}, true, true, 1, -1, 1},
        {"negative both", {deg(1.3, -40), deg(0.01, 40), deg(3, 100), deg(1.3, -30)}, true, true, 1, 1},
        // mu >= 10: more than any port loading of the candidates' ranges gives
        {"out of reach", {deg(0.47, -150), deg(0.054, 48), deg(8.2, 92), deg(0.42, -55)}, true, false, 0, 0, 0, 9},
    };
    for (const StabiliserCase& c : cases) {
        SCOPED_TRACE(c.name);
        const design::StabiliserChoice choice = choose(flat(c.s), c.margin);
        EXPECT_EQ(choice.needed, c.needed);
        ASSERT_EQ(choice.found, c.found);
        EXPECT_NEAR(choice.lowest_before, lowest(c.s), 1e-12);
        int ins = 0, outs = 0;
        for (const Element& e : choice.elements) (e.stage == Stage::input_stabiliser ? ins : outs)++;
        if (c.at_input >= 0) {
            EXPECT_EQ(ins, c.at_input);
        }
        if (c.at_output >= 0) {
            EXPECT_EQ(outs, c.at_output);
        }
        if (!c.found || !c.needed) continue;
        double after = INFINITY;
        for (double f : FREQS) after = std::min(after, lowest(stabilised(c.s, choice.elements, f)));
        EXPECT_GE(after, 1.05);
        EXPECT_NEAR(choice.lowest_after, after, 1e-9);
        // Every shunt resistor is among the candidates: the choice is no worse.
        const double gain = twoport::mag(stabilised(c.s, choice.elements, AT_HZ));
        if (c.shunt_side) {
            const Stage side = c.shunt_side == 1 ? Stage::input_stabiliser : Stage::output_stabiliser;
            EXPECT_GE(gain, best_shunt_resistor(c.s, side) * (1 - 1e-12));
        }
    }
}

TEST(Stabiliser, CandidatesOfEveryKindAtTheirPort) {
    const design::PartsChoice parts{design::Series::E12, std::nullopt, std::nullopt, 2 * std::numbers::pi * AT_HZ};
    const auto all = design::stabiliser_candidates(Stage::output_stabiliser, parts, false);
    const auto coarse = design::stabiliser_candidates(Stage::output_stabiliser, parts, true);
    EXPECT_LT(coarse.size(), all.size());
    int kinds[6] = {};
    for (const Element& e : all) {
        EXPECT_EQ(e.stage, Stage::output_stabiliser);
        EXPECT_EQ(e.parts[0].kind, Kind::R);
        const int k = e.count == 1 ? (e.connection == Connection::series ? 0 : 1)
                                   : 2 + 2 * (e.connection == Connection::series) + (e.parts[1].kind == Kind::L);
        ++kinds[k];
        for (int i = 0; i < e.count; ++i) EXPECT_TRUE(e.parts[static_cast<std::size_t>(i)].standard);
    }
    EXPECT_EQ(kinds[0], 37);  // series R, 1 ohm to 1 kohm: three decades of E12 and 1 kohm
    EXPECT_EQ(kinds[1], 37);  // shunt R, 10 ohm to 10 kohm
    for (int k = 2; k < 6; ++k) EXPECT_GT(kinds[k], 300) << k;
    EXPECT_EQ(design::describe_stabiliser(all.front()), "SERIES R AT OUTPUT");
}

}  // namespace
