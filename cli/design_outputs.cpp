#include "cli/design_outputs.h"

#include "band/design_picture.h"
#include "design/outputs.h"

#include <utility>

namespace kestrel::cli {
namespace {

DesignText netlist(const Request&, const design::Design& d, const design::BandInput& band) {
    return {design::design_netlist(d, band), {}, {}};
}

DesignText touchstone(const Request&, const design::Design& d, const design::BandInput& band) {
    design::TouchstoneText t = design::design_touchstone(d, band);
    return {std::move(t.text), std::move(t.notes), std::move(t.refusal)};
}

DesignText picture(const Request&, const design::Design& d, const design::BandInput& band) {
    return {band::design_picture_svg(d, band), {}, {}};
}

// The report or the CSV; with --tolerance, the report with the run's
// section, or the run's CSV instead of the rows.
std::string main_text(const Request& r, const design::Design& d, const design::BandInput& band) {
    if (!r.tolerance) return r.csv ? design::design_csv(d) : design::design_report(d, band);
    const design::ToleranceRun run = design::tolerance_run(d.schematic, design::prepare_band(band), d.f_index, *r.tolerance);
    return r.csv ? design::tolerance_csv(run) : design::design_report(d, band) + design::tolerance_report(run, d, band);
}

DesignText main_output(const Request& r, const design::Design& d, const design::BandInput& band) {
    return {main_text(r, d, band), {}, {}};
}

constexpr DesignOutput OUTPUTS[] = {
    {"--netlist", "OUT.cir", "a SPICE netlist of the amplifier", netlist},
    {"--s2p", "OUT.s2p", "a Touchstone file of the amplifier", touchstone},
    {"--svg", "OUT.svg",
     "a picture of the amplifier (its schematic, its response across the band, the source plane at F)", picture},
    {MAIN_OUTPUT, "OUT", "write to OUT (replaced only once complete) instead of standard output", main_output},
};

}  // namespace

std::span<const DesignOutput> design_outputs() { return OUTPUTS; }

}  // namespace kestrel::cli
