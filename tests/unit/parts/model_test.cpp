// A part's impedance and self-resonance from its model, checked against
// the textbook: a capacitor with its series inductance and resistance is a
// series RLC (worked by hand), an inductor with its capacitance across it
// resonates at 1 / (2 pi sqrt(L C)), and the generic parts resonate where
// makers' catalogues say their parts do.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "parts/generic.h"
#include "parts/model.h"

namespace {

using parts::Kind;
using parts::Part;

const Part& generic_part(const char* table, Kind kind, double value) {
    static const parts::PartsTable t0402 = *parts::generic_table("0402"), t0603 = *parts::generic_table("0603");
    const parts::PartsTable& t = std::string(table) == "0402" ? t0402 : t0603;
    for (const Part& p : t.parts)
        if (p.kind == kind && std::abs(p.value / value - 1) < 1e-9) return p;
    ADD_FAILURE() << table << ": no part of " << value;
    return t.parts.front();
}

double textbook_resonance(double l, double c) { return 1 / (2 * std::numbers::pi * std::sqrt(l * c)); }

// 10 pF with 0.4 nH and 0.2 ohm in series: R + j(wL - 1/(wC)), worked by
// hand: at 1 GHz wL = 2.5132741 ohm and 1/(wC) = 15.9154943 ohm; at 3 GHz
// 7.5398224 and 5.3051648; at 1/(2 pi sqrt(LC)) = 2.5164606 GHz the
// reactances cancel and the resistance is left.
TEST(PartModel, CapacitorIsASeriesRlc) {
    const Part c{Kind::C, 10e-12, "0402", {}, "", "", {0.4e-9, 0.2, {}, {}, {}}};
    const struct {
        double f_hz, r, x;
    } cases[] = {{1e9, 0.2, 2.5132741 - 15.9154943}, {3e9, 0.2, 7.5398224 - 5.3051648}, {2.5164606e9, 0.2, 0}};
    for (const auto& k : cases) {
        const auto z = parts::impedance(c, k.f_hz);
        EXPECT_NEAR(z.real(), k.r, 1e-12) << k.f_hz;
        EXPECT_NEAR(z.imag(), k.x, 2e-6) << k.f_hz;
    }
    EXPECT_NEAR(parts::self_resonance(c), 2.5164606e9, 1e2);
}

// The generic inductors: with their loss taken away, exactly the textbook's
// parallel resonance; with it, a little lower (the coil's resistance moves
// the resonance down by about R^2 C / (2 L), well under 0.1 %).
TEST(PartModel, InductorResonatesWithItsCapacitance) {
    for (const char* table : {"0402", "0603"})
        for (double l : {10e-9, 24e-9, 47e-9, 100e-9}) {
            Part p = generic_part(table, Kind::L, l);
            const double textbook = textbook_resonance(l, *p.model.cp);
            const double lossy = parts::self_resonance(p);
            EXPECT_LT(lossy, textbook) << table << " " << l;
            EXPECT_NEAR(lossy / textbook, 1, 1e-3) << table << " " << l;
            p.model.q.reset(), p.model.q_at.reset();
            EXPECT_NEAR(parts::self_resonance(p) / textbook, 1, 1e-14) << table << " " << l;
        }
}

// Where the model says a part resonates its reactance changes sign: a
// second look at the resonance, through the impedance itself.
TEST(PartModel, ReactanceChangesSignAtTheResonance) {
    const struct {
        const char* table;
        Kind kind;
        double value;
    } cases[] = {{"0402", Kind::C, 1e-12}, {"0402", Kind::C, 100e-12}, {"0603", Kind::C, 1e-9},
                 {"0402", Kind::L, 1e-9},  {"0402", Kind::L, 120e-9},  {"0603", Kind::L, 390e-9},
                 {"0402", Kind::R, 1},     {"0603", Kind::R, 10}};
    for (const auto& k : cases) {
        const Part& p = generic_part(k.table, k.kind, k.value);
        const double f = parts::self_resonance(p);
        ASSERT_TRUE(std::isfinite(f)) << k.table << " " << k.value;
        const double below = parts::impedance(p, f * (1 - 1e-6)).imag(), above = parts::impedance(p, f * (1 + 1e-6)).imag();
        // A capacitor turns inductive there; an inductor or resistor capacitive.
        EXPECT_GT(k.kind == Kind::C ? above : below, 0) << k.table << " " << k.value;
        EXPECT_LT(k.kind == Kind::C ? below : above, 0) << k.table << " " << k.value;
    }
}

// The published self-resonances of typical parts (makers' catalogues) in
// GHz, and the generic models' own.
TEST(PartModel, GenericPartsResonateWhereCataloguesSay) {
    const struct {
        const char* table;
        Kind kind;
        double value, low_ghz, high_ghz;
    } cases[] = {
        {"0402", Kind::C, 10e-12, 2.3, 2.7},  {"0402", Kind::C, 100e-12, 0.7, 0.9}, {"0603", Kind::C, 10e-12, 1.7, 2.1},
        {"0603", Kind::C, 100e-12, 0.5, 0.7}, {"0402", Kind::L, 1e-9, 10, 1e3},     {"0402", Kind::L, 10e-9, 4.5, 5.0},
        {"0402", Kind::L, 24e-9, 2.8, 3.2},   {"0402", Kind::L, 47e-9, 1.9, 2.3},   {"0402", Kind::L, 100e-9, 1.3, 1.5},
        {"0603", Kind::L, 10e-9, 3.8, 4.4},   {"0603", Kind::L, 100e-9, 1.1, 1.4},
    };
    for (const auto& k : cases) {
        const double ghz = parts::self_resonance(generic_part(k.table, k.kind, k.value)) / 1e9;
        EXPECT_GE(ghz, k.low_ghz) << k.table << " " << k.value;
        EXPECT_LE(ghz, k.high_ghz) << k.table << " " << k.value;
    }
}

// A large resistor with its capacitance across is never inductive: no
// resonance. A part without parasitics has none either.
TEST(PartModel, PartsThatNeverResonate) {
    EXPECT_TRUE(std::isinf(parts::self_resonance(generic_part("0402", Kind::R, 1e3))));
    EXPECT_TRUE(std::isinf(parts::self_resonance(Part{Kind::C, 1e-12, "", {}, "", "", {}})));
    EXPECT_TRUE(std::isinf(parts::self_resonance(Part{Kind::L, 1e-9, "", {}, "", "", {}})));
}

// The coil's loss: its Q is q at q_at and grows as the root of frequency,
// R(f) = w L / Q(f).
TEST(PartModel, CoilLossFollowsTheRootOfFrequency) {
    const Part& p = generic_part("0402", Kind::L, 10e-9);
    const double w = 2 * std::numbers::pi * 1e9;
    EXPECT_NEAR(parts::coil_resistance(p, 1e9), w * 10e-9 / 40, 1e-12);
    EXPECT_NEAR(parts::coil_resistance(p, 4e9), 2 * w * 10e-9 / 40, 1e-12);
}

// A series impedance between two 50-ohm ports: S21 = 2 Z0 / (Z + 2 Z0),
// S11 = Z / (Z + 2 Z0); 50 ohm gives 2/3 and 1/3.
TEST(PartModel, SeriesTwoPort) {
    const auto s = parts::series_s_parameters(50.0);
    EXPECT_NEAR(std::abs(s.m21 - 2.0 / 3), 0, 1e-15);
    EXPECT_NEAR(std::abs(s.m12 - 2.0 / 3), 0, 1e-15);
    EXPECT_NEAR(std::abs(s.m11 - 1.0 / 3), 0, 1e-15);
    EXPECT_NEAR(std::abs(s.m22 - 1.0 / 3), 0, 1e-15);
}

}  // namespace
