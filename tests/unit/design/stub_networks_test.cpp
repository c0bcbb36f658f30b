// Single-stub matching: the two solutions against the textbook's worked
// figures, any load on lines of other impedances (and the stub across the
// load, the line to the port) checked by the ideal lines' impedances, and designs of microstrip stubs (the laminate
// er 3.66, 0.508 mm) against the same designs of ideal lumped parts: stable
// at every frequency, GT at F within 1 dB, every strip between 0.1 and
// 2.5 mm wide, and the nodal analysis of their circuit the cascade's.
#include "design/stub_networks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "band/band_source.h"
#include "band/design_source.h"
#include "circuit/two_port.h"
#include "design/amplifier_circuit.h"
#include "design/design.h"

namespace {

constexpr double TURN = 2 * std::numbers::pi;

struct StubCase {
    std::complex<double> load;
    double z0;
    double d1, d2;  // the line's lengths in wavelengths, from the load
    // The stub's lengths in wavelengths for each: short-circuited, open
    // (negative: not published).
    double shorted1, shorted2, open1, open2;
};

// Pozar, Microwave Engineering (4th ed.), shunt single-stub tuning of
// 60 - j80 ohms on 50 ohms at 2 GHz: d = 0.110 and 0.260 wavelengths, the
// stubs 0.095 and 0.405 (short-circuited) and 0.345 and 0.155 (open); and
// the exercise of 200 ohms on 100 ohms: d = 0.152 and 0.348.
TEST(StubNetworks, TextbookSingleStub) {
    const StubCase cases[] = {
        {{60, -80}, 50, 0.110, 0.260, 0.095, 0.405, 0.345, 0.155},
        {{200, 0}, 100, 0.152, 0.348, -1, -1, -1, -1},
    };
    for (const StubCase& c : cases) {
        for (const design::LineEnd end : {design::LineEnd::shorted, design::LineEnd::open}) {
            auto m = design::single_stub(c.load, c.z0, c.z0, c.z0, end);
            ASSERT_EQ(m.size(), 2u);
            if (m[0].line_rad > m[1].line_rad) std::swap(m[0], m[1]);
            EXPECT_NEAR(m[0].line_rad / TURN, c.d1, 6e-4);
            EXPECT_NEAR(m[1].line_rad / TURN, c.d2, 6e-4);
            const bool open = end == design::LineEnd::open;
            const double l1 = open ? c.open1 : c.shorted1, l2 = open ? c.open2 : c.shorted2;
            if (l1 < 0) continue;
            EXPECT_NEAR(m[0].stub_rad / TURN, l1, 6e-4);
            EXPECT_NEAR(m[1].stub_rad / TURN, l2, 6e-4);
        }
    }
}

// The load through the ideal line, the stub across: 1 / r0 to the last digits.
TEST(StubNetworks, AnyLoadOnAnyLines) {
    const std::complex<double> j(0, 1);
    const std::complex<double> loads[] = {{10, 30}, {150, -60}, {28.74, -6.85}, {44.69, -72.54}, {5, 0}};
    const std::pair<double, double> impedances[] = {{50, 50}, {70, 35}, {35, 90}};
    for (const auto load : loads)
        for (const auto& [z1, z2] : impedances)
            for (const design::LineEnd end : {design::LineEnd::open, design::LineEnd::shorted}) {
                const auto matches = design::single_stub(load, 50, z1, z2, end);
                // A line of 50 ohms matches every load; others may not.
                if (z1 == 50) {
                    EXPECT_EQ(matches.size(), 2u);
                }
                for (const design::StubMatch& m : matches) {
                    const double t = std::tan(m.line_rad), u = std::tan(m.stub_rad);
                    const std::complex<double> zin = z1 * (load + j * z1 * t) / (z1 + j * load * t);
                    const std::complex<double> ystub = end == design::LineEnd::open ? j * u / z2 : 1.0 / (j * z2 * u);
                    const std::complex<double> y = 1.0 / zin + ystub;
                    EXPECT_NEAR(std::abs(y * 50.0 - 1.0), 0, 1e-9) << load << " " << z1 << " " << z2;
                }
                // The other order: the stub across the load, the line on to the port.
                for (const design::StubMatch& m : design::stub_then_line(load, 50, z1, z2, end)) {
                    const double t = std::tan(m.line_rad), u = std::tan(m.stub_rad);
                    const std::complex<double> ystub = end == design::LineEnd::open ? j * u / z2 : 1.0 / (j * z2 * u);
                    const std::complex<double> za = 1.0 / (1.0 / load + ystub);
                    const std::complex<double> zin = z1 * (za + j * z1 * t) / (z1 + j * za * t);
                    EXPECT_NEAR(std::abs(zin / 50.0 - 1.0), 0, 1e-9) << load << " " << z1 << " " << z2;
                }
            }
}

lines::Substrate laminate() {
    lines::Substrate s;
    s.er = 3.66, s.h = 0.508e-3, s.t = 35e-6, s.tand = 0.0037, s.rho = 1.72e-8;
    return s;
}

struct StubDesignCase {
    const char* file;
    double at_hz;
    design::Goal goal;
};

TEST(StubNetworks, DesignsOfStubsAgainstLumpedParts) {
    const StubDesignCase cases[] = {
        {"VMMK1218_2V20mA.s2p", 10e9, design::Goal::noise},
        {"CE3520K3.s2p", 12e9, design::Goal::gain},
    };
    for (const StubDesignCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = std::string(HALCYON_SOURCE_DIR "/tests/fixtures/touchstone/") + c.file;
        const auto read = kestrel::band::read_band_source(file);
        ASSERT_TRUE(read.source);
        const design::BandInput band =
            kestrel::band::design_band(*read.source, file, {0, read.source->points.size()}, c.at_hz);
        design::DesignOptions lumped;
        lumped.goal.goal = c.goal;
        const auto ideal = design::design_amplifier(band, lumped);
        ASSERT_TRUE(ideal.design) << ideal.error;
        design::DesignOptions o = lumped;
        o.network = design::NetworkChoice(design::Network::stub);
        o.network.substrate = laminate();
        const auto stubs = design::design_amplifier(band, o);
        ASSERT_TRUE(stubs.design) << stubs.error;
        const design::Design& d = *stubs.design;
        for (const design::PointResponse& r : d.response) EXPECT_TRUE(r.stable) << r.freq_hz;
        // Between 50-ohm ports GT is |S21|^2.
        const auto gt_db = [](const design::Design& x) { return 20 * std::log10(std::abs(x.response[x.f_index].s.m21)); };
        EXPECT_NEAR(gt_db(d), gt_db(*ideal.design), 1.0);
        int lines_met = 0;
        for (const design::Element& e : d.schematic.elements) {
            if (!e.line) continue;
            ++lines_met;
            EXPECT_GE(e.line->width, 0.1e-3);
            EXPECT_LE(e.line->width, 2.5e-3);
        }
        EXPECT_GE(lines_met, 2);
        // With a bias feed no stub may short its DC to ground.
        design::DesignOptions fed = o;
        fed.bias = design::BiasChoice::feed;
        const auto with_bias = design::design_amplifier(band, fed);
        ASSERT_TRUE(with_bias.design) << with_bias.error;
        for (const design::Element& e : with_bias.design->schematic.elements)
            EXPECT_FALSE(e.line && e.line->end == design::LineEnd::shorted) << e.line->ref;
        const auto amplifier = design::amplifier_circuit(d.schematic, design::device_table(band));
        for (const design::DevicePoint& p : design::prepare_band(band)) {
            const auto nodal = circuit::as_two_port(circuit::analyse(amplifier.circuit, p.freq_hz));
            ASSERT_TRUE(nodal);
            const twoport::Mat2 a = twoport::s_params(*nodal), b = twoport::s_params(design::cascade_at(d.schematic, p));
            EXPECT_LT(std::abs(a.m21 - b.m21) + std::abs(a.m11 - b.m11) + std::abs(a.m22 - b.m22), 1e-12);
        }
    }
}

}  // namespace
