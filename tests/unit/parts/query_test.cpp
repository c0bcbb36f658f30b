// The table's values near a wanted one: the nearest value and its
// neighbours, never a value outside the table's range, never a part that
// resonates below the frequency asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "parts/generic.h"
#include "parts/model.h"
#include "parts/query.h"

namespace {

using parts::Kind;
using parts::NearRequest;

std::vector<double> values_of(const std::vector<const parts::Part*>& found) {
    std::vector<double> v;
    for (const parts::Part* p : found) v.push_back(p->value);
    return v;
}

// A sweep of wanted values across and beyond each generic table's range,
// 40 a decade: whatever comes back lies in the range, and inside the range
// something always does.
TEST(PartsNear, NeverOutsideTheRange) {
    for (const char* name : {"0402", "0603"}) {
        const parts::PartsTable table = *parts::generic_table(name);
        for (Kind kind : {Kind::C, Kind::L, Kind::R}) {
            const parts::ValueRange range = parts::value_range(table, kind);
            for (std::size_t each_side : {0u, 1u, 3u})
                for (int step = -40 * 16; step <= 40 * 8; ++step) {
                    const double wanted = std::pow(10.0, step / 40.0);
                    const auto found = parts::parts_near(table, {kind, wanted, each_side, 0, {}});
                    const bool inside = wanted >= range.lowest && wanted <= range.highest;
                    EXPECT_EQ(!found.empty(), inside) << name << " " << wanted;
                    for (const parts::Part* p : found) {
                        EXPECT_EQ(p->kind, kind);
                        EXPECT_GE(p->value, range.lowest);
                        EXPECT_LE(p->value, range.highest);
                    }
                    EXPECT_LE(found.size(), 2 * each_side + 1) << name << " " << wanted;
                }
        }
    }
}

// Cases on the 0402 table: the nearest value and one on either side,
// fewer at the ends, none beyond them (the parts that do not exist).
TEST(PartsNear, NeighboursOfAWantedValue) {
    const parts::PartsTable t = *parts::generic_table("0402");
    const struct {
        Kind kind;
        double wanted;
        std::vector<double> values;
    } cases[] = {
        {Kind::C, 1.04e-12, {0.9e-12, 1e-12, 1.1e-12}},
        {Kind::C, 0.1e-12, {0.1e-12, 0.2e-12}},  // the smallest: no value below it
        {Kind::C, 22e-15, {}},                   // 22 fF is not sold
        {Kind::C, 0.09e-12, {}},
        {Kind::C, 1e-9, {0.91e-9, 1e-9}},
        {Kind::C, 1.01e-9, {}},
        {Kind::C, 10.4e-12, {9.9e-12, 10e-12, 11e-12}},
        {Kind::L, 110e-12, {}},                   // no 0402 coil below 1 nH
        {Kind::L, 5e-9, {4.7e-9, 5.1e-9, 5.6e-9}},
        {Kind::L, 4.8e-9, {4.3e-9, 4.7e-9, 5.1e-9}},
        {Kind::L, 130e-9, {}},
        {Kind::R, 50, {47, 51, 56}},
        {Kind::R, 1e7, {9.1e6, 1e7}},
    };
    for (const auto& c : cases) {
        const std::vector<double> found = values_of(parts::parts_near(t, {c.kind, c.wanted, 1, 0, {}}));
        ASSERT_EQ(found.size(), c.values.size()) << c.wanted;
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i] / c.values[i], 1, 1e-12) << c.wanted;
    }
}

// Halfway on a logarithmic scale (the geometric mean, 2 between 1 and 4)
// goes to the lower value; a hair above it, to the upper.
TEST(PartsNear, TieGoesToTheLowerValue) {
    parts::PartsTable t;
    t.parts = {{Kind::R, 4, "0402", {5, true, 0}, "", "", {}}, {Kind::R, 1, "0402", {5, true, 0}, "", "", {}}};
    EXPECT_EQ(values_of(parts::parts_near(t, {Kind::R, 2, 0, 0, {}})), std::vector<double>{1});
    EXPECT_EQ(values_of(parts::parts_near(t, {Kind::R, 2 * (1 + 1e-15), 0, 0, {}})), std::vector<double>{4});
    EXPECT_EQ(values_of(parts::parts_near(t, {Kind::R, 2, 5, 0, {}})), (std::vector<double>{1, 4}));
}

// With a frequency, the parts resonating at or below it are not the
// table's: at 4 GHz a 24 nH 0402 coil (about 3 GHz) is out, and so is
// everything above the largest coil left.
TEST(PartsNear, NoPartResonatingBelowTheFrequency) {
    const parts::PartsTable t = *parts::generic_table("0402");
    EXPECT_TRUE(parts::parts_near(t, {Kind::L, 24e-9, 1, 4e9, {}}).empty());
    const auto found = parts::parts_near(t, {Kind::L, 12e-9, 3, 4e9, {}});
    ASSERT_FALSE(found.empty());
    for (const parts::Part* p : found) EXPECT_GT(parts::self_resonance(*p), 4e9) << p->value;
    EXPECT_FALSE(parts::parts_near(t, {Kind::L, 12e-9, 1, 0, {}}).empty());
}

// Parts the caller leaves out (here all but E12's values, as a design
// with E12 parts would) are not the table's either: the range is that of
// the parts kept.
TEST(PartsNear, OnlyThePartsKept) {
    const parts::PartsTable t = *parts::generic_table("0402");
    const auto e12 = [](const parts::Part& p) {
        const double tenths = p.value / std::pow(10.0, std::floor(std::log10(p.value)) - 1);
        for (double v : {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82})
            if (std::abs(tenths / v - 1) < 1e-9) return true;
        return false;
    };
    EXPECT_EQ(values_of(parts::parts_near(t, {Kind::R, 50, 1, 0, e12})), (std::vector<double>{39, 47, 56}));
    EXPECT_EQ(values_of(parts::parts_near(t, {Kind::R, 9.5e6, 1, 0, e12})), (std::vector<double>{8.2e6, 1e7}));
    // Up to 1 kohm only: 1.1 kohm is in the table, but above the parts kept.
    const auto small_e12 = [&](const parts::Part& p) { return e12(p) && p.value <= 1e3; };
    EXPECT_TRUE(parts::parts_near(t, {Kind::R, 1.1e3, 1, 0, small_e12}).empty());
    EXPECT_EQ(values_of(parts::parts_near(t, {Kind::R, 1e3, 1, 0, small_e12})), (std::vector<double>{820, 1e3}));
}

// Several parts of one value (a user's table: two tolerances) all come
// back, in the table's order.
TEST(PartsNear, PartsOfTheSameValue) {
    parts::PartsTable t;
    t.parts = {{Kind::C, 2e-12, "0402", {0.1, false, -12}, "B", "", {}},
               {Kind::C, 1e-12, "0402", {0.05, false, -12}, "A1", "", {}},
               {Kind::C, 1e-12, "0402", {0.1, false, -12}, "A2", "", {}},
               {Kind::L, 1e-12, "0402", {5, true, 0}, "X", "", {}}};
    const auto found = parts::parts_near(t, {Kind::C, 1e-12, 0, 0, {}});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->part_number, "A1");
    EXPECT_EQ(found[1]->part_number, "A2");
    EXPECT_TRUE(parts::parts_near(t, {Kind::R, 1, 1, 0, {}}).empty());
    EXPECT_TRUE(parts::parts_near(t, {Kind::C, std::nan(""), 1, 0, {}}).empty());
}

}  // namespace
