#include "cli/design_outputs.h"

#include "band/design_picture.h"
#include "design/outputs.h"
#include "design/spice_bench.h"
#include "numeric/shortest_text.h"

#include <cmath>
#include <utility>

namespace kestrel::cli {
namespace {

// The bench holds the netlist's own subcircuit, under the netlist's name when there is one.
std::string amplifier(const Request& r, const design::BandInput& band) {
    const std::string netlist = r.file_of("--netlist");
    return design::amplifier_name(netlist.empty() ? r.file_of("--bench") : netlist, band);
}

DesignText netlist(const Request& r, const design::Design& d, const design::BandInput& band) {
    return {design::design_netlist(d, band, amplifier(r, band)), {}, {}};
}

// A measured part's subcircuit is its file's data, which no SPICE deck of
// plain elements holds.
bool has_measured_part(const design::Design& d) {
    for (const design::Element& e : d.schematic.elements)
        for (int i = 0; i < e.count; ++i)
            if (e.parts[static_cast<std::size_t>(i)].measured) return true;
    return false;
}

DesignText bench(const Request& r, const design::Design& d, const design::BandInput& band) {
    if (has_measured_part(d)) return {"", {}, "the bench has no model of a measured part: use a table of models"};
    return {design::design_bench(d, band, amplifier(r, band)), {}, {}};
}

DesignText touchstone(const Request&, const design::Design& d, const design::BandInput& band) {
    design::TouchstoneText t = design::design_touchstone(d, band);
    return {std::move(t.text), std::move(t.notes), std::move(t.refusal)};
}

DesignText bom(const Request&, const design::Design& d, const design::BandInput& band) {
    return {design::design_bom(d, band), {}, {}};
}

DesignText picture(const Request&, const design::Design& d, const design::BandInput& band) {
    return {band::design_picture_svg(d, band), {}, {}};
}

// The report or the CSV; with --tolerance, the report with the run's
// section, or the run's CSV instead of the rows.
std::string main_text(const Request& r, const design::Design& d, const design::BandInput& band) {
    if (!r.tolerance) return r.csv ? design::design_csv(d) : design::design_report(d, band);
    const design::AmplifierCircuit amplifier =
        design::amplifier_circuit(d.schematic, design::device_table(band), d.feedback.inductor);
    const design::ToleranceRun run = design::tolerance_run(amplifier, design::prepare_band(band), d.f_index, *r.tolerance);
    return r.csv ? design::tolerance_csv(run) : design::design_report(d, band) + design::tolerance_report(run, d, band);
}

// The CSV has no place to say that a return-loss target is missed: a note says it.
std::vector<std::string> missed_targets(const Request& r, const design::Design& d) {
    if (!r.csv) return {};
    std::vector<std::string> notes;
    const design::FeedbackChoice& c = d.options.feedback;
    auto note = [&](const char* option, const std::optional<double>& target, double miss) {
        if (target && miss > 0)
            notes.push_back(std::string("'") + option + " " + numeric::shortest_text(*target) + "' missed by " +
                            numeric::shortest_text(std::round(miss * 100) / 100) + " dB at F: the closest design");
    };
    note("--min-irl", c.min_irl_db, d.feedback.miss.irl_db);
    note("--min-orl", c.min_orl_db, d.feedback.miss.orl_db);
    return notes;
}

// The CSV has no place to say that no design meets the limit: a note says it.
std::vector<std::string> missed_limit(const Request& r, const design::Design& d) {
    if (!r.csv || !design::misses_limit(d)) return {};
    const double nf = std::round(*d.response[d.f_index].nf_db * 1000) / 1000;
    return {"no design meets '--max-nf' " + numeric::shortest_text(d.options.goal.max_nf_db) +
            " dB at F: the lowest noise figure instead, " + numeric::shortest_text(nf) + " dB"};
}

DesignText main_output(const Request& r, const design::Design& d, const design::BandInput& band) {
    std::vector<std::string> notes = missed_limit(r, d);
    for (std::string& n : missed_targets(r, d)) notes.push_back(std::move(n));
    return {main_text(r, d, band), std::move(notes), {}};
}

constexpr DesignOutput OUTPUTS[] = {
    {"--netlist", "OUT.cir", "the amplifier as a SPICE subcircuit", netlist},
    {"--bench", "OUT.cir", "an ngspice deck that simulates the amplifier with a linear model of its transistor, noise included",
     bench},
    {"--s2p", "OUT.s2p", "a Touchstone file of the amplifier", touchstone},
    {"--bom", "OUT.csv", "the bill of materials: one row a part, its value, package, tolerance, function and part number",
     bom},
    {"--svg", "OUT.svg",
     "a picture of the amplifier (its schematic, its response across the band, the source plane at F)", picture},
    {MAIN_OUTPUT, "OUT", "write to OUT (replaced only once complete) instead of standard output", main_output},
};

}  // namespace

std::span<const DesignOutput> design_outputs() { return OUTPUTS; }

}  // namespace kestrel::cli
