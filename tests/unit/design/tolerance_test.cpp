// A tolerance run: sample k takes the draws k n to k n + n - 1 of the seed's
// sequence, one per part in signal order; each sample's figures are those
// of its own values (a resistor in series ahead of a through, solved by
// hand); the figures at F are taken at F; a seed gives the same run again;
// the spread's median is the middle value, or the mean of the middle two.
#include "design/tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/part_sampler.h"
#include "elements.h"

namespace {

using design::Connection;
using design::Element;
using design::Kind;
using design::Schematic;
using design::testing::element;

// A through at 1 GHz, and at 2 GHz one whose S21 is 0.5 (no noise data).
std::vector<design::DevicePoint> band() {
    design::BandInput b;
    b.freq_hz = {1e9, 2e9};
    b.s = {{0.0, 1.0, 1.0, 0.0}, {0.0, 1.0, 0.5, 0.0}};
    b.noise = {std::nullopt, std::nullopt};
    return design::prepare_band(b);
}

TEST(ToleranceRun, SampleKTakesItsDrawsInSignalOrder) {
    const Schematic s{{element(Connection::series, Kind::R, 50), element(Connection::shunt, Kind::C, 1e-12),
                       element(Connection::series, Kind::L, 10e-9)}};
    design::ToleranceChoice choice{50, 99, 0.05};
    const auto run = design::tolerance_run(design::amplifier_circuit(s, nullptr), band(), 0, choice);
    ASSERT_EQ(run.samples.size(), 50u);
    design::PartSampler sampler(99, 0.05);
    const double nominal[] = {50, 1e-12, 10e-9};
    for (const auto& sample : run.samples)
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(sample.values[i], nominal[i] * sampler.next());
}

TEST(ToleranceRun, EachSampleIsItsOwnValuesAtF) {
    // A series R ahead of the device; at 2 GHz S21 = 0.5 behind it:
    // S21 = 0.5 * 100 / (R + 100), S11 = R / (R + 100).
    const Schematic s{{element(Connection::series, Kind::R, 50)}};
    const auto run = design::tolerance_run(design::amplifier_circuit(s, nullptr), band(), 1, {200, 3, 0.10});
    for (const auto& sample : run.samples) {
        const double r = sample.values[0];
        EXPECT_NEAR(sample.gt_db, 20 * std::log10(0.5 * 100 / (r + 100)), 1e-12);
        EXPECT_NEAR(sample.s11_db, 20 * std::log10(r / (r + 100)), 1e-12);
        EXPECT_FALSE(sample.nf_db);
        EXPECT_GE(r, 45);
        EXPECT_LT(r, 55);
    }
}

TEST(ToleranceRun, FAtAnyFrequencyOfABandFrom0HzAndAnyCountOfSamples) {
    // The band above with a through at 0 Hz first (taken by the cascade
    // itself); samples analysed several at a time, the last group short.
    design::BandInput b;
    b.freq_hz = {0, 1e9, 2e9};
    b.s = {{0.0, 1.0, 1.0, 0.0}, {0.0, 1.0, 1.0, 0.0}, {0.0, 1.0, 0.5, 0.0}};
    b.noise = {std::nullopt, std::nullopt, std::nullopt};
    const auto points = design::prepare_band(b);
    const Schematic s{{element(Connection::series, Kind::R, 50)}};
    const double s21[] = {1, 1, 0.5};
    for (std::size_t f = 0; f < 3; ++f)
        for (const int samples : {1, 6, 7}) {
            const auto run = design::tolerance_run(design::amplifier_circuit(s, nullptr), points, f, {samples, 3, 0.10});
            ASSERT_EQ(run.samples.size(), static_cast<std::size_t>(samples));
            for (const auto& sample : run.samples) {
                const double r = sample.values[0];
                EXPECT_NEAR(sample.gt_db, 20 * std::log10(s21[f] * 100 / (r + 100)), 1e-12) << f << " " << samples;
                EXPECT_NEAR(sample.s11_db, 20 * std::log10(r / (r + 100)), 1e-12);
            }
        }
}

TEST(ToleranceRun, APartOfNoValueIsAnalysedByTheCascadeItself) {
    // A shunt capacitor of 0 F is open at every frequency: the figures
    // are the series resistor's alone, as in EachSampleIsItsOwnValuesAtF.
    const Schematic s{{element(Connection::series, Kind::R, 50), element(Connection::shunt, Kind::C, 0)}};
    const auto run = design::tolerance_run(design::amplifier_circuit(s, nullptr), band(), 1, {9, 4, 0.05});
    ASSERT_EQ(run.samples.size(), 9u);
    for (const auto& sample : run.samples) {
        const double r = sample.values[0];
        EXPECT_EQ(sample.values[1], 0);
        EXPECT_NEAR(sample.gt_db, 20 * std::log10(0.5 * 100 / (r + 100)), 1e-12);
        EXPECT_NEAR(sample.s11_db, 20 * std::log10(r / (r + 100)), 1e-12);
    }
}

TEST(ToleranceRun, ASeedGivesTheSameRunAgain) {
    const Schematic s{{element(Connection::series, Kind::R, 50), element(Connection::shunt, Kind::R, 200)}};
    const auto a = design::tolerance_run(design::amplifier_circuit(s, nullptr), band(), 0, {30, 5, 0.05});
    const auto b = design::tolerance_run(design::amplifier_circuit(s, nullptr), band(), 0, {30, 5, 0.05});
    const auto c = design::tolerance_run(design::amplifier_circuit(s, nullptr), band(), 0, {30, 6, 0.05});
    for (std::size_t k = 0; k < 30; ++k) {
        EXPECT_EQ(a.samples[k].values, b.samples[k].values);
        EXPECT_EQ(a.samples[k].gt_db, b.samples[k].gt_db);
        EXPECT_EQ(a.samples[k].mu_min, b.samples[k].mu_min);
        EXPECT_NE(a.samples[k].values, c.samples[k].values);
    }
    EXPECT_EQ(a.stable, b.stable);
}

TEST(ToleranceRun, Spread) {
    struct Case {
        std::vector<double> values;
        double min, median, max;
    } cases[] = {
        {{3, 1, 2}, 1, 2, 3},
        {{4, 1, 3, 2}, 1, 2.5, 4},
        {{7}, 7, 7, 7},
        {{NAN, 5, 1, NAN}, 1, 3, 5},
    };
    for (const Case& c : cases) {
        const auto s = design::spread(c.values);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->min, c.min);
        EXPECT_EQ(s->median, c.median);
        EXPECT_EQ(s->max, c.max);
    }
    EXPECT_FALSE(design::spread({}));
    EXPECT_FALSE(design::spread({NAN}));
}

}  // namespace
