// The report's parts list, in signal order (the parts of the amplifier's
// circuit), and the matching solutions that were weighed against each
// other.
#include <cmath>
#include <cstdio>

#include "console/visible_text.h"
#include "design/amplifier_circuit.h"
#include "design/bias.h"
#include "design/line_texts.h"
#include "design/outputs.h"
#include "design/part_text.h"
#include "design/report_sections.h"
#include "design/report_text.h"
#include "draw/fitted_text.h"
#include "parts/measured.h"
#include "parts/model.h"

namespace design::report {
namespace {

std::string place(const Element& e) {
    const char* where = e.connection == Connection::series ? "SERIES" : "SHUNT";
    switch (e.stage) {
    case Stage::input_network: return std::string("INPUT NETWORK, ") + where;
    case Stage::output_network: return std::string("OUTPUT NETWORK, ") + where;
    default: break;
    }
    const std::string what = describe_stabiliser(e);  // "SHUNT R + L AT OUTPUT"
    const std::size_t at = what.find(" AT ");
    return what.substr(at + 4) + " STABILISER, " + what.substr(0, at);
}

// Where a part stands and, for the bias's parts, what it does there.
std::string place_of(const Element& e, const Part& p) {
    const bool input = e.stage < Stage::output_feed;
    const std::string supply = input ? "VB" : "VC";
    switch (p.function) {
    case Function::signal: break;
    case Function::block: return place(e) + ", " + function_text(p.function);
    case Function::dc_block: return std::string("DC BLOCK AT ") + (input ? "INPUT" : "OUTPUT") + ", SERIES";
    case Function::feed: return "FEED, X1 " + std::string(input ? "INPUT" : "OUTPUT") + " TO " + supply;
    case Function::damping: return "FEED DAMPING, IN SERIES TO " + supply;
    case Function::bypass:
        return "BYPASS, " + (e.parts[0].function == Function::feed ? supply : e.parts[0].ref) + " TO GROUND";
    }
    return place(e);
}

std::string error_percent(const Part& p) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", (p.value / p.exact - 1) * 100);
    return text;
}

constexpr std::size_t PLACE_WIDTH = 34;

// A bought part's package (its first ten letters) and the elements of its
// model as the netlist names them, with its self-resonant frequency.
std::string model_line(const Part& p) {
    std::string line = "        " + console::visible_text(p.sold->package.empty() ? std::string("TABLE") : p.sold->package);
    if (line.size() > 18) line.resize(18);
    std::string elements;
    auto add = [&](const std::string& ref, Kind kind, double value, const char* how) {
        if (value != 0) elements += (elements.empty() ? ": " : ", ") + ref + " " + value_with_unit(kind, value) + how;
    };
    add(p.esl_ref(), Kind::L, p.esl, "");
    add(p.esr_ref(), Kind::R, p.esr, p.kind == Kind::L ? " AT F" : "");
    if (!elements.empty()) elements += " IN SERIES";
    add(p.cp_ref(), Kind::C, p.cp, " ACROSS");
    if (p.measured) line += ": MEASURED, " + console::visible_text(draw::file_name(p.sold->file));
    const double srf = p.measured ? parts::measured_resonance(p.sold->kind, *p.measured) : parts::self_resonance(*p.sold);
    if (!std::isfinite(srf)) return line + elements + "\n";
    char text[48];
    std::snprintf(text, sizeof text, "%.3g GHZ", srf / 1e9);
    return line + elements + (elements.empty() && !p.measured ? ": SRF " : "; SRF ") + text + "\n";
}

std::string part_line(const Part& p, const std::string& where, const std::optional<double>& q) {
    std::string line = "  " + p.ref;
    line.resize(8, ' ');
    line += where;
    line.resize(8 + PLACE_WIDTH, ' ');
    column(line, value_with_unit(p.kind, p.exact), 11);
    column(line, value_with_unit(p), 12);
    column(line, error_percent(p), 9);
    line += "\n";
    if (p.sold) return line + model_line(p);
    if (p.esr > 0)
        line += "        " + p.esr_ref() + " " + value_with_unit(Kind::R, p.esr) + " IN SERIES: Q" + shown(*q, 1) +
                " AT F\n";
    return line;
}

// A line: its place and kind, then its dimensions and impedance at F, a
// shorted stub's via.
std::string line_part_line(const Element& e) {
    const Line& l = *e.line;
    std::string line = "  " + l.ref;
    line.resize(8, ' ');
    line += (e.stage == Stage::input_network ? "INPUT NETWORK, " : "OUTPUT NETWORK, ") + line_kind_text(l) + "\n";
    line += "        " + line_dimensions_text(l) + "\n";
    if (l.end == LineEnd::shorted)
        line += "        " + l.via_ref() + " " + value_with_unit(Kind::L, l.via_l()) + ": ITS VIA TO GROUND\n";
    return line;
}

std::string pair_label(const Design& d, const SolutionPair& p) {
    std::string line = "  " + d.inputs.solutions[p.input].label;
    line.resize(24, ' ');
    line += d.outputs.solutions[p.output].label;
    line.resize(42, ' ');
    return line;
}

}  // namespace

std::string edges(const BandInput& band, const Span& span) {
    auto edge = [&](double hz, bool band_edge) { return band_edge ? frequency(band, hz) : frequency(band, hz, 4); };
    return edge(span.from_hz, span.from_band_edge) + " TO " + edge(span.to_hz, span.to_band_edge);
}

std::string span_text(const BandInput& band, const Span& span) {
    std::string text = edges(band, span) + " " + unit(band);
    if (span.from_band_edge || span.to_band_edge) text += " (TO THE BAND'S EDGE)";
    return text;
}

std::string parts_section(const Design& d, const BandInput& band) {
    std::string text = "PARTS, INPUT TO OUTPUT";
    text.resize(8 + PLACE_WIDTH, ' ');
    column(text, "EXACT", 11);
    column(text, "STANDARD", 12);
    column(text, "ERROR %", 9);
    text += "\n";
    // The circuit's parts in signal order; a loss resistor is listed under its part.
    const AmplifierCircuit a = amplifier_circuit(d.schematic, nullptr, d.feedback.inductor);
    for (const CircuitRole& r : a.roles) {
        // The file without its folders: the FILE line has the whole path,
        // and the table keeps its columns.
        if (r.role == Role::device) text += "  X1    THE TRANSISTOR: " + console::visible_text(draw::file_name(band.file)) + "\n";
        if (r.role == Role::feedback)
            text += part_line(*d.feedback.inductor, "DEGENERATION, X1 COMMON TO GROUND", d.options.q_inductor);
        if (r.role == Role::line) text += line_part_line(d.schematic.elements[r.element]);
        if (r.role != Role::part) continue;
        const Element& e = d.schematic.elements[r.element];
        const Part& p = e.parts[r.index];
        text += part_line(p, place_of(e, p), p.kind == Kind::L ? d.options.q_inductor : d.options.q_capacitor);
    }
    return text + "\n";
}

std::string solutions_section(const Design& d, const BandInput& band) {
    std::string text = "MATCHING SOLUTIONS WITH STANDARD VALUES\n  INPUT NETWORK";
    text.resize(text.size() - 15 + 24, ' ');
    text += "OUTPUT NETWORK";
    text.resize(text.size() - 14 + 18, ' ');
    column(text, "GT DB", 8);
    column(text, "NF DB", 8);
    text += "   1 DB BANDWIDTH, " + unit(band) + "\n";
    for (std::size_t i = 0; i < d.pairs.size(); ++i) {
        const SolutionPair& p = d.pairs[i];
        std::string line = pair_label(d, p);
        line[0] = i == d.chosen ? '*' : ' ';
        if (!p.schematic) {
            text += line + "  NO SET OF VALUES KEEPS IT STABLE\n";
            continue;
        }
        column(line, shown(p.score.gt_db, 2), 8);
        column(line, shown(p.score.nf_db, 3), 8);
        text += line + "   " + (p.gain_1db ? edges(band, *p.gain_1db) : "-") + "\n";
    }
    return text + "* CHOSEN: THE BEST FOR THE GOAL AT F, OR AS GOOD AND WITH A WIDER 1 DB BANDWIDTH\n\n";
}

}  // namespace design::report
