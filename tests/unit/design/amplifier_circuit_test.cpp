// The finished amplifier as a circuit of nodes: for real designs (the
// example files, read as --design reads them, with ideal and lossy parts,
// each network kind and goal) the nodal analysis of the circuit and the
// cascade of the schematic, the fast path, give one amplifier at every
// frequency of the band: S-parameters and noise to 1e-12, and the
// design's figures at F; a tolerance run gives the same samples by either
// path.
#include "design/amplifier_circuit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "band/band_source.h"
#include "band/design_source.h"
#include "circuit/two_port.h"
#include "design/circuit_response.h"
#include "design/design.h"
#include "design/tolerance.h"
#include "elements.h"

namespace {

using design::testing::largest_difference;

struct CircuitCase {
    const char* file;
    double at_hz;
    design::Goal goal;
    design::Network network;
    std::optional<double> q_inductor, q_capacitor;
};

design::BandInput band_of(const CircuitCase& c) {
    const std::string file = std::string(HALCYON_SOURCE_DIR "/examples/") + c.file;
    const auto read = kestrel::band::read_band_source(file);
    EXPECT_TRUE(read.source);
    const auto& s = *read.source;
    return kestrel::band::design_band(s, file, {0, s.points.size()}, c.at_hz);
}

TEST(AmplifierCircuit, NodalAnalysisAgreesWithTheCascade) {
    const CircuitCase cases[] = {
        {"BFU520_05V0_010mA_NF_SP.s2p", 915e6, design::Goal::noise, design::Network::l, {}, {}},
        {"BFU520_05V0_010mA_NF_SP.s2p", 915e6, design::Goal::noise, design::Network::l, 30.0, 80.0},
        {"BFU520_05V0_010mA_NF_SP.s2p", 433e6, design::Goal::gain, design::Network::tee, {}, 50.0},
        {"BFU520_05V0_010mA_NF_SP.s2p", 2e9, design::Goal::noise, design::Network::pi, 40.0, {}},
        {"BFP450_3V040M.s2p", 2e9, design::Goal::gain, design::Network::l, 25.0, 60.0},
    };
    for (const CircuitCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.at_hz));
        const design::BandInput band = band_of(c);
        design::DesignOptions o;
        o.goal.goal = c.goal;
        o.network.network = c.network;
        o.q_inductor = c.q_inductor;
        o.q_capacitor = c.q_capacitor;
        const auto outcome = design::design_amplifier(band, o);
        ASSERT_TRUE(outcome.design) << outcome.error;
        const design::Schematic& schematic = outcome.design->schematic;
        const auto amplifier = design::amplifier_circuit(schematic, design::device_table(band));
        int noisy = 0;
        for (const design::DevicePoint& p : design::prepare_band(band)) {
            const auto cascade = design::cascade_at(schematic, p);
            const auto nodal = circuit::as_two_port(circuit::analyse(amplifier.circuit, p.freq_hz));
            ASSERT_TRUE(nodal);
            EXPECT_LT(largest_difference(twoport::s_params(*nodal), twoport::s_params(cascade)), 1e-12) << p.freq_hz;
            if (!p.has_noise) continue;
            ++noisy;
            const double f = twoport::noise_factor_zs(cascade);
            EXPECT_NEAR(twoport::noise_factor_zs(*nodal), f, 1e-12 * f) << p.freq_hz;
            const auto a = twoport::noise_params(*nodal), b = twoport::noise_params(cascade);
            EXPECT_NEAR(a.fmin, b.fmin, 1e-12 * b.fmin);
            EXPECT_NEAR(std::abs(a.gamma_opt - b.gamma_opt), 0, 1e-12);
            EXPECT_NEAR(a.rn, b.rn, 1e-12 * b.rn);
        }
        EXPECT_GT(noisy, 0);
        // The design's figures through either path.
        const design::PointResponse& cascade = outcome.design->response[outcome.design->f_index];
        const auto nodal = design::respond(amplifier, cascade.freq_hz);
        ASSERT_TRUE(nodal);
        EXPECT_LT(largest_difference(nodal->s, cascade.s), 1e-12);
        EXPECT_NEAR(nodal->mu, cascade.mu, 1e-12);
        EXPECT_NEAR(nodal->mu_prime, cascade.mu_prime, 1e-12);
        EXPECT_NEAR(nodal->k, cascade.k, 1e-11);
        EXPECT_EQ(nodal->stable, cascade.stable);
        ASSERT_EQ(nodal->nf_db.has_value(), cascade.nf_db.has_value());
        if (cascade.nf_db) {
            EXPECT_NEAR(*nodal->nf_db, *cascade.nf_db, 1e-11);
        }
    }
}

TEST(AmplifierCircuit, PartsBetweenTheirNodes) {
    // A lossy series L ahead of the transistor, a shunt R + L behind it:
    // in -L1- n2 -RL1- n1 = X1's input; X1's output is out, R1 to n3, L2 to ground.
    design::Schematic s;
    design::Element l1;
    l1.parts[0].kind = design::Kind::L;
    l1.parts[0].ref = "L1";
    l1.parts[0].value = 3.9e-9;
    l1.parts[0].esr = 0.7;
    design::Element stab;
    stab.stage = design::Stage::output_stabiliser;
    stab.connection = design::Connection::shunt;
    stab.branch = design::Branch::in_series;
    stab.count = 2;
    stab.parts[0].ref = "R1";
    stab.parts[0].value = 36;
    stab.parts[1].kind = design::Kind::L;
    stab.parts[1].ref = "L2";
    stab.parts[1].value = 15e-9;
    s.elements = {l1, stab};
    const auto a = design::amplifier_circuit(s, nullptr);
    std::vector<std::string> lines;
    for (const auto& p : a.circuit.parts) {
        std::string line = p.name;
        for (auto n : p.nodes) line += " " + a.circuit.nodes[n];
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"L1 in n2", "RL1 n2 n1", "X1 n1 out 0", "R1 out n4", "L2 n4 0"}));
    ASSERT_EQ(a.roles.size(), 5u);
    EXPECT_EQ(a.roles[1].role, design::Role::loss);
    EXPECT_EQ(a.roles[2].role, design::Role::device);
    EXPECT_EQ(a.roles[4].element, 1u);
    EXPECT_EQ(a.roles[4].index, 1u);
    EXPECT_EQ(a.circuit.nodes[a.circuit.ports[1].node], "out");
}

TEST(AmplifierCircuit, ToleranceRunByTheNodesAgreesWithTheCascade) {
    // Lossy parts, so that the varied parts and the fixed loss resistors are told apart.
    const CircuitCase c{"BFU520_05V0_010mA_NF_SP.s2p", 915e6, design::Goal::noise, design::Network::l, 30.0, 80.0};
    const design::BandInput band = band_of(c);
    design::DesignOptions o;
    o.q_inductor = c.q_inductor;
    o.q_capacitor = c.q_capacitor;
    const auto outcome = design::design_amplifier(band, o);
    ASSERT_TRUE(outcome.design) << outcome.error;
    const auto& d = *outcome.design;
    const design::AmplifierCircuit fast = design::amplifier_circuit(d.schematic, design::device_table(band));
    design::AmplifierCircuit nodal = fast;
    nodal.cascade.reset();
    const auto points = design::prepare_band(band);
    const design::ToleranceChoice choice{25, 7, 0.05};
    const auto a = design::tolerance_run(fast, points, d.f_index, choice, 1);
    const auto b = design::tolerance_run(nodal, points, d.f_index, choice, 1);
    ASSERT_EQ(a.refs, b.refs);
    EXPECT_EQ(a.refs, (std::vector<std::string>{"C1", "L1", "R1", "L2", "L3", "C2"}));
    ASSERT_EQ(a.samples.size(), b.samples.size());
    for (std::size_t k = 0; k < a.samples.size(); ++k) {
        const auto &x = a.samples[k], &y = b.samples[k];
        EXPECT_EQ(x.values, y.values);
        EXPECT_NEAR(x.gt_db, y.gt_db, 1e-9);
        EXPECT_NEAR(x.s11_db, y.s11_db, 1e-9);
        EXPECT_NEAR(x.s22_db, y.s22_db, 1e-9);
        ASSERT_TRUE(x.nf_db && y.nf_db);
        EXPECT_NEAR(*x.nf_db, *y.nf_db, 1e-9);
        EXPECT_NEAR(x.mu_min, y.mu_min, 1e-9);
        EXPECT_NEAR(x.mu_prime_min, y.mu_prime_min, 1e-9);
        EXPECT_EQ(x.stable, y.stable);
    }
    EXPECT_EQ(a.stable, b.stable);
}

}  // namespace
