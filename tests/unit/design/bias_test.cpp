// The bias (--bias feed) on real designs: the netlist walked at DC
// (capacitors open, inductors shorted, a union of the nodes each
// conducting part joins) keeps both ports off the transistor, reaches each
// terminal from its supply node, and reaches ground from neither supply
// but through a resistor or the transistor; the design's figures are those
// of the whole circuit with its bias, by nodal analysis; the bias parts'
// values meet their rules at F; the tolerance run's two paths agree.
#include "design/bias.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include "band/band_source.h"
#include "band/design_source.h"
#include "design/amplifier_circuit.h"
#include "design/circuit_response.h"
#include "design/design.h"
#include "design/outputs.h"
#include "design/tolerance.h"
#include "elements.h"

namespace {

using design::testing::largest_difference;

design::BandInput band_of(const char* name, double at_hz) {
    const std::string file = std::string(HALCYON_SOURCE_DIR "/examples/") + name;
    const auto read = kestrel::band::read_band_source(file);
    EXPECT_TRUE(read.source);
    return kestrel::band::design_band(*read.source, file, {0, read.source->points.size()}, at_hz);
}

// Nodes joined by the parts that conduct at DC.
struct Union {
    std::map<std::string, std::string> up;
    std::string find(const std::string& n) {
        if (!up.count(n)) up[n] = n;
        return up[n] == n ? n : up[n] = find(up[n]);
    }
    void join(const std::string& a, const std::string& b) { up[find(a)] = find(b); }
    bool same(const std::string& a, const std::string& b) { return find(a) == find(b); }
};

// The subcircuit's lines at DC: `shorts` joins through inductors (and a
// part's loss resistor, RL1, RC2: a part's own), `off_ground` through
// inductors and resistors but never through ground, the reference every
// DC path returns to (a port shorted to ground by a network's inductor
// drives no current into a terminal that a stabiliser's resistor holds to
// ground). X1's nodes: port 1, port 2, common.
struct DcWalk {
    Union shorts, off_ground;
    std::vector<std::string> device;
    std::string pins;
};

DcWalk walk(const std::string& netlist) {
    DcWalk w;
    std::istringstream lines(netlist);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, a, b, c;
        words >> name >> a >> b;
        if (name == ".subckt") {
            inside = true;
            w.pins = line;
            continue;
        }
        if (name == ".ends") inside = false;
        if (!inside || name.empty() || name[0] == '*') continue;
        if (name[0] == 'X') {
            words >> c;
            w.device = {a, b, c};
            continue;
        }
        const bool loss = name[0] == 'R' && (name[1] == 'L' || name[1] == 'C');
        if (name[0] == 'L' || loss) w.shorts.join(a, b);
        if ((name[0] == 'L' || name[0] == 'R') && a != "0" && b != "0") w.off_ground.join(a, b);
    }
    return w;
}

struct BiasCase {
    const char* file;
    double at_hz;
    design::Goal goal;
    design::Network network;
    std::optional<double> q;  // the matching networks' Q (pi, tee)
    design::FeedbackMode feedback;
    double henries;
    std::optional<double> q_inductor;
};

const BiasCase CASES[] = {
    {"BFU520_05V0_010mA_NF_SP.s2p", 915e6, design::Goal::noise, design::Network::l, {}, design::FeedbackMode::none, 0, {}},
    {"BFU520_05V0_010mA_NF_SP.s2p", 915e6, design::Goal::gain, design::Network::l, {}, design::FeedbackMode::none, 0, 40.0},
    {"BFU520_05V0_010mA_NF_SP.s2p", 915e6, design::Goal::noise, design::Network::l, {}, design::FeedbackMode::value, 1e-9, {}},
    {"BFU520_05V0_010mA_NF_SP.s2p", 433e6, design::Goal::noise, design::Network::pi, {}, design::FeedbackMode::none, 0, {}},
    {"BFP450_3V040M.s2p", 2e9, design::Goal::gain, design::Network::tee, 3.0, design::FeedbackMode::none, 0, {}},
    {"BFP450_3V040M.s2p", 2e9, design::Goal::gain, design::Network::tee, 3.0, design::FeedbackMode::value, 0.3e-9, 40.0},
    {"BFP450_3V040M.s2p", 2e9, design::Goal::noise, design::Network::l, {}, design::FeedbackMode::value, 0.5e-9, {}},
};

design::DesignOutcome biased(const BiasCase& c, const design::BandInput& band) {
    design::DesignOptions o;
    o.goal.goal = c.goal;
    o.network.network = c.network;
    o.network.q = c.q;
    o.q_inductor = c.q_inductor;
    o.feedback.mode = c.feedback;
    o.feedback.henries = c.henries;
    o.bias = design::BiasChoice::feed;
    return design::design_amplifier(band, o);
}

struct Designed {
    std::string label;
    design::BandInput band;
    design::Design design;
};

// Each case designed once, for both tests.
const std::vector<Designed>& designs() {
    static const std::vector<Designed> all = [] {
        std::vector<Designed> out;
        for (const BiasCase& c : CASES) {
            const std::string label = std::string(c.file) + " " + std::to_string(c.at_hz) + " Hz " +
                                      std::to_string(c.henries * 1e9) + " nH";
            design::BandInput band = band_of(c.file, c.at_hz);
            auto outcome = biased(c, band);
            EXPECT_TRUE(outcome.design) << label << ": " << outcome.error;
            if (outcome.design) out.push_back({label, std::move(band), std::move(*outcome.design)});
        }
        return out;
    }();
    return all;
}

TEST(Bias, AtDcThePortsAreBlockedAndTheSuppliesFeedTheTransistorAlone) {
    ASSERT_EQ(designs().size(), std::size(CASES));
    for (const Designed& x : designs()) {
        SCOPED_TRACE(x.label);
        DcWalk w = walk(design::design_netlist(x.design, x.band, "amp"));
        EXPECT_EQ(w.pins, ".subckt amp in out vb vc");
        ASSERT_EQ(w.device.size(), 3u);
        for (const char* port : {"in", "out"})
            for (const std::string& terminal : w.device)
                if (terminal != "0") {
                    EXPECT_FALSE(w.off_ground.same(port, terminal)) << port << " " << terminal;
                }
        EXPECT_TRUE(w.off_ground.same("vb", w.device[0]));
        EXPECT_TRUE(w.off_ground.same("vc", w.device[1]));
        EXPECT_FALSE(w.off_ground.same("vb", "vc"));
        for (const char* supply : {"vb", "vc"}) EXPECT_FALSE(w.shorts.same(supply, "0")) << supply;
    }
}

TEST(Bias, TheFiguresAreThoseOfTheWholeCircuitWithItsBias) {
    ASSERT_EQ(designs().size(), std::size(CASES));
    for (const Designed& x : designs()) {
        SCOPED_TRACE(x.label);
        const design::Design& d = x.design;
        const auto amplifier = design::amplifier_circuit(d.schematic, design::device_table(x.band), d.feedback.inductor);
        for (const design::PointResponse& r : d.response) {
            const auto nodal = design::respond(amplifier, r.freq_hz);
            ASSERT_TRUE(nodal) << r.freq_hz;
            const double size = 1 + std::max({std::abs(r.s.m11), std::abs(r.s.m21), std::abs(r.s.m12), std::abs(r.s.m22)});
            EXPECT_LT(largest_difference(nodal->s, r.s), 1e-12 * size) << r.freq_hz;
            if (r.nf_db) {
                EXPECT_NEAR(*nodal->nf_db, *r.nf_db, 1e-9) << r.freq_hz;
            }
        }
    }
}

// The tolerance run's fast path (the quick chain, a feed a branch of
// three parts) and the run by the nodes give the same samples.
TEST(Bias, ToleranceRunByTheNodesAgreesWithTheCascade) {
    const Designed& x = designs()[1];  // lossy inductors: the loss resistors stay as they are
    const design::Design& d = x.design;
    const design::AmplifierCircuit fast =
        design::amplifier_circuit(d.schematic, design::device_table(x.band), d.feedback.inductor);
    ASSERT_TRUE(fast.cascade);
    design::AmplifierCircuit nodal = fast;
    nodal.cascade.reset();
    const auto points = design::prepare_band(x.band);
    const design::ToleranceChoice choice{25, 7, 0.05};
    const auto a = design::tolerance_run(fast, points, d.f_index, choice, 1);
    const auto b = design::tolerance_run(nodal, points, d.f_index, choice, 1);
    ASSERT_EQ(a.refs, b.refs);
    ASSERT_EQ(a.samples.size(), b.samples.size());
    for (std::size_t k = 0; k < a.samples.size(); ++k) {
        EXPECT_EQ(a.samples[k].values, b.samples[k].values);
        EXPECT_NEAR(a.samples[k].gt_db, b.samples[k].gt_db, 1e-9);
        EXPECT_NEAR(a.samples[k].s11_db, b.samples[k].s11_db, 1e-9);
        EXPECT_NEAR(a.samples[k].mu_min, b.samples[k].mu_min, 1e-9);
        EXPECT_NEAR(a.samples[k].mu_prime_min, b.samples[k].mu_prime_min, 1e-9);
    }
}

// The rules by hand: 500 / (2 pi F) henries and 1 / (2 pi F) farads, each
// up to the next E12 value.
TEST(Bias, PartsMeetTheirRulesWithTheSmallestE12Value) {
    struct Row {
        double hz, choke, bypass;
    };
    const Row rows[] = {
        {915e6, 100e-9, 180e-12},  // 86.97 nH, 173.9 pF
        {2e9, 47e-9, 82e-12},      // 39.79 nH, 79.58 pF
        {10e9, 8.2e-9, 18e-12},    // 7.958 nH, 15.92 pF
        {433e6, 220e-9, 390e-12},  // 183.8 nH, 367.6 pF
    };
    for (const Row& r : rows) {
        const design::PartsChoice parts{design::Series::E24, {}, {}, 2 * std::numbers::pi * r.hz};
        EXPECT_DOUBLE_EQ(design::feed_choke(parts).value, r.choke) << r.hz;
        EXPECT_DOUBLE_EQ(design::bypass_capacitor(parts).value, r.bypass) << r.hz;
    }
}

// A network's series capacitor nearest the transistor is its port's DC
// block, and a shunt inductor before it is bypassed; with none, a block is
// added at the port.
TEST(Bias, ANetworksSeriesCapacitorIsTheBlockElseOneIsAdded) {
    using design::Connection;
    using design::Kind;
    auto element = [](design::Stage stage, Connection connection, Kind kind, double value) {
        design::Element e;
        e.stage = stage;
        e.connection = connection;
        e.parts[0] = design::make_part(kind, value, 1, std::nullopt);
        return e;
    };
    design::Schematic s;
    s.elements = {element(design::Stage::input_network, Connection::series, Kind::C, 2e-12),
                  element(design::Stage::input_network, Connection::shunt, Kind::L, 10e-9),
                  element(design::Stage::output_network, Connection::series, Kind::L, 5e-9),
                  element(design::Stage::output_network, Connection::shunt, Kind::C, 1e-12)};
    const design::PartsChoice parts{design::Series::E24, {}, {}, 2 * std::numbers::pi * 1e9};
    const design::Schematic b = design::with_dc_blocks(s, parts);
    ASSERT_EQ(b.elements.size(), 5u);
    EXPECT_EQ(b.elements[0].parts[0].function, design::Function::block);
    EXPECT_EQ(b.elements[1].count, 2);
    EXPECT_EQ(b.elements[1].parts[1].function, design::Function::bypass);
    EXPECT_EQ(b.elements[4].connection, Connection::series);
    EXPECT_EQ(b.elements[4].parts[0].function, design::Function::dc_block);
    EXPECT_EQ(b.elements[4].parts[0].kind, Kind::C);
}

}  // namespace
