#include "design/e_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using design::Series;

// IEC 60063, Table 1, copied from the standard's printed table.
const std::vector<double> E12 = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
const std::vector<double> E24 = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                 3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
const std::vector<double> E48 = {1.00, 1.05, 1.10, 1.15, 1.21, 1.27, 1.33, 1.40, 1.47, 1.54, 1.62, 1.69,
                                 1.78, 1.87, 1.96, 2.05, 2.15, 2.26, 2.37, 2.49, 2.61, 2.74, 2.87, 3.01,
                                 3.16, 3.32, 3.48, 3.65, 3.83, 4.02, 4.22, 4.42, 4.64, 4.87, 5.11, 5.36,
                                 5.62, 5.90, 6.19, 6.49, 6.81, 7.15, 7.50, 7.87, 8.25, 8.66, 9.09, 9.53};
const std::vector<double> E96 = {
    1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30, 1.33, 1.37, 1.40, 1.43,
    1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74, 1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10,
    2.15, 2.21, 2.26, 2.32, 2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
    3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12, 4.22, 4.32, 4.42, 4.53,
    4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49, 5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65,
    6.81, 6.98, 7.15, 7.32, 7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76};

struct Table {
    Series series;
    const std::vector<double>* values;
    int decimals;                         // as the standard prints them
    std::vector<double> off_formula;      // values the rounded formula does not give
};

const Table TABLES[] = {
    {Series::E12, &E12, 1, {2.7, 3.3, 3.9, 4.7, 8.2}},
    {Series::E24, &E24, 1, {2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7, 8.2}},
    {Series::E48, &E48, 2, {}},
    {Series::E96, &E96, 2, {}},
};

TEST(ESeries, EveryValueOfEveryTable) {
    for (const Table& t : TABLES) {
        SCOPED_TRACE(design::series_name(t.series));
        const auto table = design::series_table(t.series);
        ASSERT_EQ(table.size(), t.values->size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i], std::lround((*t.values)[i] * 100)) << i;
            const design::StandardValue v{t.series, static_cast<int>(i), -9};
            EXPECT_DOUBLE_EQ(v.value(), (*t.values)[i] * 1e-9) << i;
        }
    }
}

TEST(ESeries, ExactlyTheValuesOffTheFormula) {
    // 10^(i/n) rounded to the printed decimals gives every value but these.
    for (const Table& t : TABLES) {
        SCOPED_TRACE(design::series_name(t.series));
        const double n = static_cast<double>(t.values->size()), scale = std::pow(10.0, t.decimals);
        std::vector<double> off;
        for (std::size_t i = 0; i < t.values->size(); ++i) {
            const double formula = std::round(std::pow(10.0, static_cast<double>(i) / n) * scale) / scale;
            if (std::lround(formula * 100) != std::lround((*t.values)[i] * 100)) off.push_back((*t.values)[i]);
        }
        EXPECT_EQ(off, t.off_formula);
    }
}

TEST(ESeries, Names) {
    EXPECT_EQ(design::series_from_name("e24"), Series::E24);
    EXPECT_EQ(design::series_from_name("E96"), Series::E96);
    EXPECT_EQ(design::series_from_name("Exact"), Series::exact);
    EXPECT_EQ(design::series_from_name("E6"), std::nullopt);
    EXPECT_EQ(design::series_from_name(""), std::nullopt);
    EXPECT_TRUE(design::series_table(Series::exact).empty());
}

struct Nearest {
    Series series;
    double x;
    double expected;
};

TEST(ESeries, NearestOnALogarithmicScale) {
    const Nearest cases[] = {
        {Series::E24, 4.303e-12, 4.3e-12},
        {Series::E24, 0.720e-9, 0.75e-9},  // 0.72 lies above sqrt(0.68 * 0.75) = 0.714
        {Series::E24, 0.713e-9, 0.68e-9},
        {Series::E12, 9.1, 10},            // across the decade: sqrt(8.2 * 10) = 9.06
        {Series::E12, 9.0, 8.2},
        {Series::E24, 1.0, 1.0},
        {Series::E24, 0.97, 1.0},          // 0.97 is nearer 1.0 than 0.91
        {Series::E96, 100e3, 100e3},
        {Series::E96, 9.9, 10},
        {Series::E48, 3.0, 3.01},
        {Series::E24, 3.0, 3.0},
        {Series::E12, 2.85, 2.7},          // sqrt(2.7 * 3.3) = 2.985
        {Series::E12, 3.0, 3.3},
    };
    for (const Nearest& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(design::nearest_standard(c.series, c.x).value() / c.expected, 1, 1e-12);
    }
}

TEST(ESeries, TiesGoToTheLowerValue) {
    // The geometric mean of 1.0 and 1.2: equally far from both.
    const double x = std::sqrt(1.0 * 1.2);
    EXPECT_NEAR(design::nearest_standard(Series::E12, x).value(), 1.0, 1e-12);
}

TEST(ESeries, NeighboursAcrossDecades) {
    const design::StandardValue one{Series::E24, 0, 0}, top{Series::E24, 23, -1};
    EXPECT_EQ(design::below(one), top);  // 1.0 -> 0.91
    EXPECT_EQ(design::above(top), one);
    EXPECT_NEAR(design::above(design::StandardValue{Series::E12, 11, 3}).value(), 10e3, 1e-9);
    EXPECT_NEAR(design::below(design::StandardValue{Series::E96, 0, -12}).value(), 0.976e-12, 1e-24);
}

TEST(ESeries, ValuesBetween) {
    const auto values = design::standard_values_between(Series::E12, 1, 100);
    ASSERT_EQ(values.size(), 25u);  // two decades and the closing 100
    EXPECT_NEAR(values.front().value(), 1, 1e-15);
    EXPECT_NEAR(values[12].value(), 10, 1e-15);
    EXPECT_NEAR(values.back().value(), 100, 1e-13);
    EXPECT_EQ(design::standard_values_between(Series::E24, 1.05, 1.08).size(), 0u);
}

// Values a design meets at 0 Hz or from a broken file (an infinite
// reactance's part, a zero or not-a-number value): every walk ends, at
// the ends of the range where doubles hold the series.
TEST(ESeries, ValuesOutsideTheRangeOfDoubles) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const struct {
        double x, expected;
    } nearest[] = {
        {inf, 9.1e307}, {std::numeric_limits<double>::max(), 9.1e307}, {9.1e307, 9.1e307}, {0, 1e-307},
        {-1, 1e-307},   {1e-320, 1e-307},  {nan, 1e-307},                {1.1e-307, 1.1e-307},
    };
    for (const auto& c : nearest) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(design::nearest_standard(Series::E24, c.x).value(), c.expected);
    }
    const design::StandardValue low{Series::E24, 0, -307}, high{Series::E24, 23, 307};
    EXPECT_EQ(design::below(low), low);
    EXPECT_EQ(design::above(high), high);
    const struct {
        double lo, hi;
        std::size_t count;
    } between[] = {
        {inf, inf, 0}, {nan, 1, 0}, {1, nan, 0}, {2, 1, 0}, {0, 1e-306, 25}, {-inf, 1.05e-307, 1}, {1e306, inf, 48},
    };
    for (const auto& c : between) {
        SCOPED_TRACE(std::to_string(c.lo) + " to " + std::to_string(c.hi));
        EXPECT_EQ(design::standard_values_between(Series::E24, c.lo, c.hi).size(), c.count);
    }
}

}  // namespace
