// The bill of materials: one row per part of the amplifier's circuit
// (amplifier_circuit.h) in signal order, the transistor X1 among them, its
// model's elements left out (they come with the part), each microstrip
// line with its length and width. Under the header
//   ref,kind,value,package,tolerance,function,part_number
// a part's value in farads, henries or ohms in its shortest exact text,
// its tolerance as sold (the series' for an ideal part), what it does as
// the report names it, and the part number of the user's table.
#include <cctype>
#include <cstdio>

#include "design/amplifier_circuit.h"
#include "design/line_texts.h"
#include "design/outputs.h"
#include "design/part_sampler.h"
#include "numeric/shortest_text.h"
#include "parts/csv_line.h"
#include "parts/tolerance_text.h"

namespace design {
namespace {

std::string stage_of(Stage stage) {
    switch (stage) {
    case Stage::input_network: return "input network";
    case Stage::input_stabiliser: return "input stabiliser";
    case Stage::input_feed: return "input feed";
    case Stage::output_feed: return "output feed";
    case Stage::output_stabiliser: return "output stabiliser";
    case Stage::output_network: return "output network";
    }
    return "";
}

// What the part does, as the report's parts list says it.
std::string function_of(const Element& e, const Part& p) {
    switch (p.function) {
    case Function::signal: break;
    case Function::block: return stage_of(e.stage) + " and dc block";
    case Function::dc_block: return "dc block";
    case Function::feed: return "feed";
    case Function::damping: return "feed damping";
    case Function::bypass: return "bypass";
    }
    return stage_of(e.stage);
}

std::string tolerance_of(const Part& p, Series series) {
    if (p.sold) return parts::tolerance_text(p.sold->tolerance, p.sold->kind);
    const auto t = series_tolerance(series);
    return t ? numeric::shortest_text(*t * 100) + "%" : "";
}

std::string part_row(const Part& p, const std::string& function, Series series) {
    static const char* const KINDS[] = {"R", "L", "C"};
    std::string row = p.ref + "," + KINDS[static_cast<int>(p.kind)] + "," + numeric::shortest_text(p.value) + ",";
    row += (p.sold ? parts::csv_field(p.sold->package) : "") + "," + tolerance_of(p, series) + "," + function;
    return row + "," + (p.sold ? parts::csv_field(p.sold->part_number) : "") + "\n";
}

// A line is etched, not bought: its row gives its length in metres as the
// value and its kind and width as the package.
std::string line_row(const Element& e) {
    const Line& l = *e.line;
    std::string kind = line_kind_text(l);
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    char width[32];
    std::snprintf(width, sizeof width, "%.4g", l.width * 1e3);
    return l.ref + ",TL," + numeric::shortest_text(l.length) + ",microstrip " + kind + " W=" + width + "mm,," +
           stage_of(e.stage) + ",\n";
}

}  // namespace

const char* const BOM_HEADER = "ref,kind,value,package,tolerance,function,part_number";

std::string design_bom(const Design& design, const BandInput& band) {
    std::string text = std::string(BOM_HEADER) + "\n";
    const AmplifierCircuit a = amplifier_circuit(design.schematic, nullptr, design.feedback.inductor);
    for (const CircuitRole& r : a.roles) {
        if (r.role == Role::device) text += "X1,X,,,,transistor," + parts::csv_field(device_name(band.file)) + "\n";
        if (r.role == Role::feedback && design.feedback.inductor)
            text += part_row(*design.feedback.inductor, "degeneration", design.options.series);
        if (r.role == Role::line) text += line_row(design.schematic.elements[r.element]);
        if (r.role != Role::part) continue;
        const Element& e = design.schematic.elements[r.element];
        text += part_row(e.parts[r.index], function_of(e, e.parts[r.index]), design.options.series);
    }
    return text;
}

}  // namespace design
