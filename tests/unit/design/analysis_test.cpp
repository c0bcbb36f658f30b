// The amplifier's analysis against the textbook: a bare transistor gives
// its own noise figure at 50 ohms; a resistor ahead of it multiplies the
// noise factor by its share of the source resistance (series: (R + 50) /
// 50 at a source of R + 50 ohms; shunt: (G + 1/50) * 50 at a source of
// that admittance); a lossless part only moves the source the transistor
// sees; the elements' own S-parameters are those of a resistor in series
// or in shunt between 50-ohm ports.
#include "design/analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "twoport/noise.h"
#include "twoport/reflection.h"
#include "elements.h"

namespace {

using design::Complex;
using design::Connection;
using design::Element;
using design::Kind;
using design::Schematic;
using design::testing::element;

using design::testing::F;
using design::testing::W;

// A transistor at one frequency: BFU520's S-parameters and noise at 915 MHz,
// rounded.
design::BandInput bfu520_at_915() {
    design::BandInput band;
    band.freq_hz = {F};
    band.s = {{std::polar(0.4714, -151.3 * std::numbers::pi / 180), std::polar(0.05424, 48.28 * std::numbers::pi / 180),
               std::polar(8.205, 92.49 * std::numbers::pi / 180), std::polar(0.4193, -54.65 * std::numbers::pi / 180)}};
    band.noise = {twoport::NoiseParams{std::pow(10, 0.947 / 10), std::polar(0.089, 161.4 * std::numbers::pi / 180), 4.66}};
    band.has_noise_rows = true;
    return band;
}

double nf_factor(const Schematic& s, const design::BandInput& band) {
    const auto r = design::respond(s, design::prepare_band(band)[0]);
    return std::pow(10, *r.nf_db / 10);
}

TEST(NoiseCascade, BareTransistorGivesItsOwnNoiseFigureAt50Ohms) {
    const auto band = bfu520_at_915();
    const double f = twoport::noise_factor(*band.noise[0], 0.0);  // ΓS = 0
    EXPECT_NEAR(nf_factor(Schematic{}, band), f, 1e-12);
}

TEST(NoiseCascade, SeriesResistorAhead) {
    const auto band = bfu520_at_915();
    for (double r : {1.0, 10.0, 50.0, 220.0}) {
        SCOPED_TRACE(r);
        const double f_device = twoport::noise_factor(*band.noise[0], twoport::z_to_gamma(r + 50));
        const Schematic s{{element(Connection::series, Kind::R, r)}};
        EXPECT_NEAR(nf_factor(s, band), (r + 50) / 50 * f_device, 1e-9);
    }
}

TEST(NoiseCascade, ShuntResistorAhead) {
    const auto band = bfu520_at_915();
    for (double r : {10.0, 50.0, 470.0}) {
        SCOPED_TRACE(r);
        const Complex ys = 1 / 50.0 + 1 / r;
        const double f_device = twoport::noise_factor(*band.noise[0], twoport::y_to_gamma(ys));
        const Schematic s{{element(Connection::shunt, Kind::R, r)}};
        EXPECT_NEAR(nf_factor(s, band), ys.real() * 50 * f_device, 1e-9);
    }
}

TEST(NoiseCascade, LosslessPartsOnlyMoveTheSource) {
    const auto band = bfu520_at_915();
    const double l = 3.9e-9, c = 1.6e-12;
    // Shunt C across the 50-ohm source, then series L: ZS = 1 / (1/50 + jwC) + jwL.
    const Complex zs = 1.0 / (1 / 50.0 + Complex(0, W * c)) + Complex(0, W * l);
    const Schematic s{{element(Connection::shunt, Kind::C, c), element(Connection::series, Kind::L, l)}};
    EXPECT_NEAR(nf_factor(s, band), twoport::noise_factor(*band.noise[0], twoport::z_to_gamma(zs)), 1e-9);
}

TEST(NoiseCascade, LossyInductorCountsItsResistance) {
    // An inductor of Q 30 in series: its loss is a series resistance wL/Q.
    const auto band = bfu520_at_915();
    const double l = 10e-9, q = 30, r = W * l / q;
    Element e = element(Connection::series, Kind::L, l);
    e.parts[0].esr = r;
    const Complex zs = Complex(50 + r, W * l);
    const double f_device = twoport::noise_factor(*band.noise[0], twoport::z_to_gamma(zs));
    EXPECT_NEAR(nf_factor(Schematic{{e}}, band), (r + 50) / 50 * f_device, 1e-9);
}

TEST(Elements, ResistorInSeriesAndInShuntBetween50OhmPorts) {
    // A through as the "transistor": S = [[0, 1], [1, 0]].
    design::BandInput band;
    band.freq_hz = {F};
    band.s = {{0.0, 1.0, 1.0, 0.0}};
    band.noise = {std::nullopt};
    const auto point = design::prepare_band(band)[0];
    for (double r : {10.0, 50.0, 300.0}) {
        SCOPED_TRACE(r);
        const auto series = design::respond(Schematic{{element(Connection::series, Kind::R, r)}}, point);
        EXPECT_NEAR(std::abs(series.s.m11 - r / (r + 100)), 0, 1e-12);
        EXPECT_NEAR(std::abs(series.s.m21 - 100 / (r + 100)), 0, 1e-12);
        const auto shunt = design::respond(Schematic{{element(Connection::shunt, Kind::R, r)}}, point);
        EXPECT_NEAR(std::abs(shunt.s.m11 + 25 / (r + 25)), 0, 1e-12);  // 50 || r against 50
        EXPECT_NEAR(std::abs(shunt.s.m21 - 2 * r / (2 * r + 50)), 0, 1e-12);
        EXPECT_FALSE(series.nf_db);  // no noise data: no noise figure
    }
}

TEST(Elements, TransistorSitsAfterTheInputStabiliser) {
    Schematic s;
    for (auto stage : {design::Stage::input_network, design::Stage::input_stabiliser, design::Stage::output_stabiliser,
                       design::Stage::output_network}) {
        Element e = element(Connection::series, Kind::R, 1);
        e.stage = stage;
        s.elements.push_back(e);
    }
    EXPECT_EQ(s.device_at(), 2u);
    EXPECT_EQ(Schematic{}.device_at(), 0u);
}

}  // namespace
