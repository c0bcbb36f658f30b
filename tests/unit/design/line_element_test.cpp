// The design's microstrip lines: a stub's input impedance against the
// line's chain matrix closed by its end (a second method), a lossy line's
// noise against its available gain (a passive two-port at 290 K has
// F = 1 / GA), and an amplifier of lines and stubs around a transistor
// analysed by its nodes and as a cascade: one amplifier to 1e-12.
#include "design/line_element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "band/band_source.h"
#include "band/design_source.h"
#include "circuit/two_port.h"
#include "design/amplifier_circuit.h"
#include "design/analysis.h"
#include "lines/microstrip.h"
#include "lines/open_end.h"
#include "twoport/gains.h"
#include "twoport/reflection.h"

namespace {

// A common low-loss laminate, 0.508 mm thick.
lines::Substrate laminate() {
    lines::Substrate s;
    s.er = 3.66, s.h = 0.508e-3, s.t = 35e-6, s.tand = 0.0037, s.rho = 1.72e-8;
    return s;
}

design::Line line_of(design::LineEnd end, double width, double length) {
    design::Line l;
    l.substrate = laminate();
    l.width = width, l.length = length, l.end = end, l.f_hz = 10e9;
    return l;
}

design::Element element_of(design::Line line) {
    design::Element e;
    e.connection = line.end == design::LineEnd::through ? design::Connection::series : design::Connection::shunt;
    e.count = 0;
    e.line = std::move(line);
    return e;
}

TEST(LineElement, StubIsTheLineClosedByItsEnd) {
    for (const double f : {1e9, 7.3e9, 10e9, 23e9}) {
        const double w = 2 * std::numbers::pi * f;
        const design::Line open = line_of(design::LineEnd::open, 1.1e-3, 4.2e-3);
        const lines::LineAt at = lines::line_at(open.substrate, open.width, f);
        const double ext = lines::open_end_kjk(open.width / open.substrate.h, open.substrate.er, at.eeff_static) *
                           open.substrate.h;
        // Open: Zin = A / C of the line with its end's extension.
        const twoport::Mat2 t = lines::line_abcd(at, open.length + ext);
        const std::complex<double> zo = t.m11 / t.m21;
        EXPECT_LT(std::abs(design::stub_impedance(open, w) - zo), 1e-9 * std::abs(zo)) << f;
        // Shorted through the via: Zin = (A ZV + B) / (C ZV + D).
        const design::Line shorted = line_of(design::LineEnd::shorted, 0.6e-3, 3.1e-3);
        const twoport::Mat2 u = lines::line_abcd(lines::line_at(shorted.substrate, shorted.width, f), shorted.length);
        const std::complex<double> zv(0, w * shorted.via_l());
        const std::complex<double> zs = (u.m11 * zv + u.m12) / (u.m21 * zv + u.m22);
        EXPECT_LT(std::abs(design::stub_impedance(shorted, w) - zs), 1e-9 * std::abs(zs)) << f;
    }
}

TEST(LineElement, LossyLineNoiseIsItsAvailableGain) {
    for (const double f : {2e9, 10e9, 18e9}) {
        const design::Line l = line_of(design::LineEnd::through, 0.3e-3, 37e-3);
        const twoport::NoisyTwoPort n = design::line_twoport(l, 2 * std::numbers::pi * f);
        const twoport::Mat2 s = twoport::s_params(n);
        const double ga = twoport::ga(s, 0.0);
        EXPECT_LT(ga, 0.99);  // loss enough to see
        EXPECT_NEAR(twoport::noise_factor_zs(n, 50.0), 1 / ga, 1e-12) << f;
    }
}

TEST(LineElement, NodalAnalysisAgreesWithTheCascade) {
    const std::string file = HALCYON_SOURCE_DIR "/tests/fixtures/touchstone/VMMK1218_2V20mA.s2p";
    const auto read = kestrel::band::read_band_source(file);
    ASSERT_TRUE(read.source);
    const design::BandInput band = kestrel::band::design_band(*read.source, file, {0, read.source->points.size()}, 10e9);
    design::Schematic schematic;
    schematic.elements = {element_of(line_of(design::LineEnd::through, 1.1e-3, 3e-3)),
                          element_of(line_of(design::LineEnd::open, 0.5e-3, 2.2e-3)),
                          element_of(line_of(design::LineEnd::shorted, 0.8e-3, 1.7e-3)),
                          element_of(line_of(design::LineEnd::through, 2.0e-3, 5.5e-3))};
    for (std::size_t i = 2; i < 4; ++i) schematic.elements[i].stage = design::Stage::output_network;
    design::number_parts(schematic);
    EXPECT_EQ(schematic.elements[3].line->ref, "TL4");
    const auto amplifier = design::amplifier_circuit(schematic, design::device_table(band));
    int noisy = 0;
    for (const design::DevicePoint& p : design::prepare_band(band)) {
        const auto cascade = design::cascade_at(schematic, p);
        const auto nodal = circuit::as_two_port(circuit::analyse(amplifier.circuit, p.freq_hz));
        ASSERT_TRUE(nodal);
        const twoport::Mat2 a = twoport::s_params(*nodal), b = twoport::s_params(cascade);
        EXPECT_LT(std::max({std::abs(a.m11 - b.m11), std::abs(a.m12 - b.m12), std::abs(a.m21 - b.m21),
                            std::abs(a.m22 - b.m22)}), 1e-12) << p.freq_hz;
        if (!p.has_noise) continue;
        ++noisy;
        const double f = twoport::noise_factor_zs(cascade);
        EXPECT_NEAR(twoport::noise_factor_zs(*nodal), f, 1e-12 * f) << p.freq_hz;
    }
    EXPECT_GT(noisy, 0);
}

}  // namespace
