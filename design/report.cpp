// The design report for people, 80 columns, in the band report's style:
// what was asked, the transistor at F, the stabiliser, the terminations,
// the parts from input to output, the other solutions, the finished
// amplifier at F, a row per frequency, and a summary.
#include <cmath>

#include "console/visible_text.h"
#include "design/outputs.h"
#include "design/part_text.h"
#include "design/report_sections.h"
#include "design/report_text.h"
#include "numeric/shortest_text.h"
#include "twoport/decibel.h"

namespace design {
namespace {

using report::column;
using report::shown;

std::string goal_text(const GoalChoice& g) {
    if (g.goal == Goal::noise) return "LOWEST NOISE FIGURE";
    if (g.goal == Goal::gain) return "HIGHEST GAIN";
    return "HIGHEST GAIN WITH NF <=" + shown(g.max_nf_db, 2) + " DB";
}

std::string parts_q(const DesignOptions& o) {
    if (o.table) return "PARTS: " + console::visible_text(o.parts_name) + ", EACH WITH ITS MODEL";
    if (!o.q_inductor && !o.q_capacitor) return "IDEAL PARTS";
    auto q = [](const std::optional<double>& v) { return v ? shown(*v, 1) : " IDEAL"; };
    return "PARTS' Q: INDUCTORS" + q(o.q_inductor) + ", CAPACITORS" + q(o.q_capacitor);
}

std::string network_text(const NetworkChoice& n) {
    std::string text = network_report_name(n.network);
    if (network_of_lines(n.network))
        return text + " OF " + numeric::shortest_text(n.line_z0) + " AND " + numeric::shortest_text(n.stub_z0) + " OHMS";
    if (n.network != Network::l) text += n.q ? " OF Q" + shown(*n.q, 2) : " OF THE LOWEST Q";
    return text;
}

std::string heading(const Design& d, const BandInput& band) {
    const DesignOptions& o = d.options;
    const std::string u = " " + report::unit(band);
    std::string text = "KESTREL DESIGN REPORT\nFILE: " + console::visible_text(band.file) + "\n";
    text += "AT " + report::frequency(band, band.freq_hz[d.f_index]) + u + (band.at_interpolated ? " (INTERPOLATED)" : "") +
            "   GOAL: " + goal_text(o.goal) + "\n";
    text += "SERIES: " + series_name(o.series) + "   " + network_text(o.network) + "   " + parts_q(o) + "\n";
    text += "BAND: " + report::frequency(band, band.freq_hz.front()) + " TO " +
            report::frequency(band, band.freq_hz.back()) + u + ", " + std::to_string(band.freq_hz.size()) +
            " FREQUENCIES   STABILITY MARGIN: MU AND MU' " + (o.margin > 0 ? ">=" + shown(1 + o.margin, 3) : "> 1") +
            "\n\n";
    return text;
}

std::string device_section(const Design& d, const BandInput& band) {
    const DeviceAtF& v = d.device;
    std::string text = "THE TRANSISTOR AT " + report::frequency(band, band.freq_hz[d.f_index]) + " " + report::unit(band) + "\n";
    text += "  K =" + shown(v.k, 3) + "   MU =" + shown(v.mu, 3) + "   MU' =" + shown(v.mu_prime, 3) + "   " +
            (v.stable ? "MAG =" : "MSG =") + shown(v.max_gain_db, 2) + " DB" +
            (v.stable ? "" : ": POTENTIALLY UNSTABLE") + "\n";
    if (v.noise)
        text += "  NFMIN =" + shown(twoport::power_db(v.noise->fmin), 3) + " DB   GAMMA OPT =" +
                report::polar(v.noise->gamma_opt) + "   RN =" + shown(v.noise->rn, 2) + " OHMS\n";
    else
        text += "  NO NOISE DATA AT F\n";
    return text + "\n";
}

std::string element_values(const Element& e) {
    std::string text;
    for (int i = 0; i < e.count; ++i) {
        const Part& p = e.parts[static_cast<std::size_t>(i)];
        text += (i ? ", " : "") + p.ref + " " + value_with_unit(p);
    }
    return text;
}

// Where a restricted stabiliser was looked for.
std::string place_words(StabiliserPlace place) {
    switch (place) {
    case StabiliserPlace::input: return " AT THE INPUT";
    case StabiliserPlace::output: return " AT THE OUTPUT";
    case StabiliserPlace::both: return " AT BOTH PORTS";
    default: return "";
    }
}

std::string stabiliser_section(const Design& d, const BandInput& band) {
    const StabiliserChoice& s = d.stabiliser;
    const std::string u = " " + report::unit(band);
    std::string text = "STABILISER: ";
    if (d.options.stabilise == StabiliserPlace::none) text += "NONE ASKED FOR (--stabilise none)\n";
    else if (!s.needed)
        text += std::string("NONE NEEDED: THE TRANSISTOR") + (d.feeds.empty() ? "" : " WITH ITS FEEDS") +
                " KEEPS THE MARGIN AT EVERY FREQUENCY\n";
    else text += "THE LEAST COSTLY FOR THE GOAL OF " + std::to_string(s.candidates_tried) + " CANDIDATES" +
                 place_words(d.options.stabilise) + "\n";
    for (const Element& e : d.schematic.elements)
        if (e.stage == Stage::input_stabiliser || e.stage == Stage::output_stabiliser)
            text += "  " + describe_stabiliser(e) + ": " + element_values(e) + "\n";
    text += "  LOWEST OF MU AND MU' ACROSS THE BAND:" + shown(s.lowest_before, 3) + " AT " +
            report::frequency(band, s.lowest_before_hz) + u +
            (d.feeds.empty() ? " (TRANSISTOR)" : " (FED TRANSISTOR)");
    if (!s.elements.empty())
        text += ",\n" + std::string(39, ' ') + shown(s.lowest_after, 3) + " AT " +
                report::frequency(band, s.lowest_after_hz) + u + " (STABILISED)";
    return text + "\n\n";
}

std::string terminations_section(const Design& d) {
    const Terminations& t = d.terminations;
    std::string text = d.stabiliser.elements.empty() ? "TERMINATIONS AT F, AS THE TRANSISTOR SEES THEM\n"
                                                     : "TERMINATIONS AT F, AS THE STABILISED TRANSISTOR SEES THEM\n";
    text += "  SOURCE: GAMMA S =" + report::polar(t.gamma_s) + "   ZS =" + report::ohms(d.zs) + "\n";
    text += "  LOAD:   GAMMA L =" + report::polar(t.gamma_l) + "   ZL =" + report::ohms(d.zl) + "\n";
    text += std::string("  ") + (t.nf_db ? "NF =" + shown(*t.nf_db, 3) + " DB   " : "") + "GT =" + shown(t.gt_db, 2) +
            " DB (EXACT VALUES)\n\n";
    return text;
}

}  // namespace

std::string design_report(const Design& d, const BandInput& band) {
    return heading(d, band) + device_section(d, band) + report::feedback_section(d) + stabiliser_section(d, band) +
           report::places_section(d) + terminations_section(d) + report::parts_section(d, band) +
           report::solutions_section(d, band) + report::amplifier_section(d, band) + report::targets_section(d) +
           report::rows_section(d, band) + report::summary_section(d, band);
}

}  // namespace design
