// Designs bought from a parts table: every part a value of the table,
// none resonating at or below F; the cascade with each part's model and
// the nodal analysis of the circuit with the model's elements as parts of
// their own (a second method) agree across the band; the bill of
// materials lists the netlist's parts at their netlist values; a
// tolerance run varies each part within its tolerance as sold.
#include "design/table_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "band/band_source.h"
#include "band/design_source.h"
#include "circuit/two_port.h"
#include "design/amplifier_circuit.h"
#include "design/design.h"
#include "design/outputs.h"
#include "design/tolerance.h"
#include "parts/generic.h"
#include "parts/model.h"
#include "elements.h"

namespace {

using design::testing::largest_difference;

struct TableCase {
    const char* file;  // in tests/fixtures/touchstone
    double at_hz;
    design::Goal goal;
    const char* table;
    bool fits;  // false: no network of the table's parts fits at F
};

const TableCase CASES[] = {
    {"BFU520_05V0_010mA_NF_SP.s2p", 915e6, design::Goal::noise, "0402", true},
    {"BFU520_05V0_010mA_NF_SP.s2p", 915e6, design::Goal::gain, "0603", true},
    {"BFP450_3V040M.s2p", 2e9, design::Goal::gain, "0402", true},
    {"f361632c.s2p", 4e9, design::Goal::noise, "0402", true},
    // 0402 inductors that resonate above 10 GHz stop at 2 nH; the input network wants 0.49 nH.
    {"VMMK1218_2V20mA.s2p", 10e9, design::Goal::noise, "0402", false},
};

design::BandInput band_of(const char* name, double at_hz) {
    const std::string file = std::string(HALCYON_SOURCE_DIR "/tests/fixtures/touchstone/") + name;
    const auto read = kestrel::band::read_band_source(file);
    EXPECT_TRUE(read.source);
    const auto& s = *read.source;
    return kestrel::band::design_band(s, file, {0, s.points.size()}, at_hz);
}

design::DesignOptions table_options(design::Goal goal, const char* table) {
    design::DesignOptions o;
    o.goal.goal = goal;
    o.table = std::make_shared<const parts::PartsTable>(*parts::generic_table(table));
    o.parts_name = table;
    return o;
}

bool in_table(const parts::PartsTable& table, const parts::Part& p) {
    for (const parts::Part& t : table.parts)
        if (t.kind == p.kind && t.value == p.value) return true;
    return false;
}

// Every part of the table, resonating above F; and the cascade with the
// parts' models against the nodal analysis of the circuit, where each
// model's element is a part of its own.
TEST(TableParts, EveryPartIsOfTheTableAndItsModelIsInTheCircuit) {
    for (const TableCase& c : CASES) {
        SCOPED_TRACE(std::string(c.file) + " " + c.table);
        const design::BandInput band = band_of(c.file, c.at_hz);
        const design::DesignOptions o = table_options(c.goal, c.table);
        const auto outcome = design::design_amplifier(band, o);
        if (!c.fits) {
            ASSERT_FALSE(outcome.design);
            EXPECT_NE(outcome.error.find("no network of the 0402 parts fits at F"), std::string::npos) << outcome.error;
            EXPECT_NE(outcome.error.find("the table's usable ones run from"), std::string::npos) << outcome.error;
            continue;
        }
        ASSERT_TRUE(outcome.design) << outcome.error;
        const design::Schematic& schematic = outcome.design->schematic;
        for (const design::Element& e : schematic.elements)
            for (int i = 0; i < e.count; ++i) {
                const design::Part& p = e.parts[static_cast<std::size_t>(i)];
                SCOPED_TRACE(p.ref);
                ASSERT_NE(p.sold, nullptr);
                EXPECT_TRUE(in_table(*o.table, *p.sold));
                EXPECT_EQ(p.value, p.sold->value);
                EXPECT_GT(parts::self_resonance(*p.sold), c.at_hz);
            }
        const auto amplifier = design::amplifier_circuit(schematic, design::device_table(band));
        int models = 0;
        for (const design::CircuitRole& r : amplifier.roles) models += r.role == design::Role::model;
        EXPECT_GT(models, 0);
        for (const design::DevicePoint& p : design::prepare_band(band)) {
            if (!(p.freq_hz > 0)) continue;
            const auto cascade = design::cascade_at(schematic, p);
            const auto nodal = circuit::as_two_port(circuit::analyse(amplifier.circuit, p.freq_hz));
            ASSERT_TRUE(nodal);
            EXPECT_LT(largest_difference(twoport::s_params(*nodal), twoport::s_params(cascade)), 1e-12) << p.freq_hz;
            if (!p.has_noise) continue;
            const double f = twoport::noise_factor_zs(cascade);
            EXPECT_NEAR(twoport::noise_factor_zs(*nodal), f, 1e-12 * f) << p.freq_hz;
        }
    }
}

// The degeneration of a design of bought parts is a part of the table too,
// resonating above F, with its model in the circuit.
TEST(TableParts, TheDegenerationIsOfTheTable) {
    const design::BandInput band = band_of("BFU520_05V0_010mA_NF_SP.s2p", 915e6);
    design::DesignOptions o = table_options(design::Goal::noise, "0402");
    // A value between the table's, so that the nearest usable inductor is taken.
    o.feedback = {design::FeedbackMode::value, 1.45e-9, 10.0, {}};
    const auto outcome = design::design_amplifier(band, o);
    ASSERT_TRUE(outcome.design) << outcome.error;
    const auto& inductor = outcome.design->feedback.inductor;
    ASSERT_TRUE(inductor);
    ASSERT_NE(inductor->sold, nullptr);
    EXPECT_TRUE(in_table(*o.table, *inductor->sold));
    EXPECT_GT(parts::self_resonance(*inductor->sold), 915e6);
    EXPECT_EQ(inductor->value, 1.5e-9);
    EXPECT_TRUE(outcome.design->feedback.miss.met());
    const auto amplifier = design::amplifier_circuit(outcome.design->schematic, nullptr, inductor);
    bool model = false;
    for (const auto& p : amplifier.circuit.parts) model |= p.name == "CLE1";
    EXPECT_TRUE(model);
}

// The bias's own parts keep their rules' values with a table too: a
// 180 pF bypass, above the 0402 capacitors that resonate above F, once
// refused every design of bias and feedback.
TEST(TableParts, TheBiasKeepsItsOwnValues) {
    const design::BandInput band = band_of("BFU520_05V0_010mA_NF_SP.s2p", 915e6);
    design::DesignOptions o = table_options(design::Goal::noise, "0402");
    o.bias = design::BiasChoice::feed;
    o.feedback = {design::FeedbackMode::value, 1.5e-9, 10.0, {}};
    const auto outcome = design::design_amplifier(band, o);
    ASSERT_TRUE(outcome.design) << outcome.error;
    int bias_parts = 0;
    for (const design::Element& e : outcome.design->schematic.elements)
        for (int i = 0; i < e.count; ++i) {
            const design::Part& p = e.parts[static_cast<std::size_t>(i)];
            if (design::searched(p.function)) {
                EXPECT_NE(p.sold, nullptr) << p.ref;
            } else {
                ++bias_parts;
                EXPECT_EQ(p.sold, nullptr) << p.ref;
            }
        }
    EXPECT_GE(bias_parts, 6);
    EXPECT_TRUE(outcome.design->feedback.miss.met());
}

TEST(TableParts, OutsideTheRangeNoPartIsTaken) {
    const auto table = *parts::generic_table("0402");
    design::PartsChoice choice;
    choice.omega = 2 * M_PI * 4e9;
    choice.table = &table;
    // Below the smallest capacitor sold, above the largest inductor that
    // still resonates above 4 GHz (0402: 24 nH resonates near 3 GHz).
    EXPECT_EQ(design::nearest_bought(design::Kind::C, 22e-15, choice), nullptr);
    EXPECT_EQ(design::nearest_bought(design::Kind::L, 24e-9, choice), nullptr);
    ASSERT_NE(design::nearest_bought(design::Kind::C, 0.104e-12, choice), nullptr);
    EXPECT_EQ(design::nearest_bought(design::Kind::C, 0.104e-12, choice)->value, 0.1e-12);
    // With a series named, only its values: 1.5 pF of E12 rather than 1.6 pF.
    choice.series = design::Series::E12;
    choice.series_given = true;
    EXPECT_EQ(design::nearest_bought(design::Kind::C, 1.58e-12, choice)->value, 1.5e-12);
    design::Schematic exact;
    design::Element e;
    e.parts[0].kind = design::Kind::C;
    e.parts[0].exact = 22e-15;
    exact.elements.push_back(e);
    std::string why;
    EXPECT_FALSE(design::nearest_table_values(exact, choice, &why));
    EXPECT_NE(why.find("22 FF wanted"), std::string::npos) << why;
}

// "1.6p" as a netlist writes it.
double spice_value(const std::string& text) {
    static const std::map<std::string, double> scale = {{"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6},
                                                        {"m", 1e-3},  {"k", 1e3},   {"meg", 1e6}, {"g", 1e9}};
    std::size_t used = 0;
    const double x = std::stod(text, &used);
    const std::string suffix = text.substr(used);
    return suffix.empty() ? x : x * scale.at(suffix);
}

TEST(TableParts, BillOfMaterialsListsTheNetlistsParts) {
    for (const char* table : {"0402", "ideal", "ideal with feedback"}) {
        SCOPED_TRACE(table);
        const design::BandInput band = band_of("BFU520_05V0_010mA_NF_SP.s2p", 915e6);
        design::DesignOptions o = std::string(table).starts_with("ideal") ? design::DesignOptions{}
                                                                          : table_options(design::Goal::noise, table);
        // The degeneration LE1 is a part of the netlist like the others.
        if (std::string(table).ends_with("feedback")) o.feedback = {design::FeedbackMode::value, 1e-9, {}, {}};
        const auto outcome = design::design_amplifier(band, o);
        ASSERT_TRUE(outcome.design) << outcome.error;
        // The netlist's elements by name, and the names of the models' elements.
        std::map<std::string, double> netlist;
        std::istringstream lines(design::design_netlist(*outcome.design, band, "amp"));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '*' || line[0] == '.') continue;
            std::istringstream words(line);
            std::string name, a, b, value;
            words >> name >> a >> b >> value;
            netlist[name] = name[0] == 'X' ? 0 : spice_value(value);
        }
        std::istringstream rows(design::design_bom(*outcome.design, band));
        std::string row;
        std::getline(rows, row);
        EXPECT_EQ(row, "ref,kind,value,package,tolerance,function,part_number");
        std::size_t listed = 0;
        for (; std::getline(rows, row); ++listed) {
            std::vector<std::string> f;
            std::istringstream fields(row);
            for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
            ASSERT_GE(f.size(), 6u) << row;
            ASSERT_TRUE(netlist.count(f[0])) << row;
            if (f[1] == "X") continue;
            EXPECT_NEAR(std::stod(f[2]), netlist[f[0]], 1e-5 * netlist[f[0]]) << row;
            EXPECT_EQ(f[3], table == std::string("0402") ? "0402" : "") << row;
            EXPECT_FALSE(f[4].empty()) << row;
            // The parts' model elements are named from them; nothing else is in the netlist.
            for (const char* k : {"L", "R", "C"}) netlist.erase(k + f[0]);
        }
        EXPECT_EQ(listed, netlist.size());
    }
}

TEST(TableParts, ToleranceAsSold) {
    const design::BandInput band = band_of("BFU520_05V0_010mA_NF_SP.s2p", 915e6);
    const auto outcome = design::design_amplifier(band, table_options(design::Goal::noise, "0402"));
    ASSERT_TRUE(outcome.design) << outcome.error;
    const auto amplifier = design::amplifier_circuit(outcome.design->schematic, design::device_table(band));
    design::ToleranceChoice choice{400, 3, 0.05};
    choice.as_sold = true;
    const auto run = design::tolerance_run(amplifier, design::prepare_band(band), outcome.design->f_index, choice, 1);
    const auto varied = design::varied_parts(amplifier);
    for (std::size_t n = 0; n < varied.size(); ++n) {
        const design::CircuitRole& r = amplifier.roles[varied[n]];
        const design::Part& p = outcome.design->schematic.elements[r.element].parts[r.index];
        SCOPED_TRACE(p.ref);
        ASSERT_NE(p.sold, nullptr);
        // 1.6 pF sold to 0.05 pF: within 1.55 to 1.65 pF, drawn across it.
        const double deviation = p.sold->tolerance.deviation(p.value);
        double widest = 0;
        for (const design::Sample& s : run.samples) {
            EXPECT_LE(std::abs(s.values[n] - p.value), deviation * (1 + 1e-12));
            widest = std::max(widest, std::abs(s.values[n] - p.value));
        }
        EXPECT_GT(widest, 0.95 * deviation);
    }
}

}  // namespace
