// The stabiliser's places in the report: the best candidate of each (the
// input alone, the output alone, one at each port), its figures at F with
// the terminations for the goal, and what it costs there against the
// transistor's best at F (its MAG or MSG, its NFmin).
#include "design/outputs.h"
#include "design/part_text.h"
#include "design/report_sections.h"
#include "design/report_text.h"
#include "twoport/decibel.h"

namespace design::report {
namespace {

constexpr std::size_t BY_PLACE_WIDTH = 10;
constexpr int BY_PLACE_FIGURE_WIDTH = 9, BY_PLACE_COST_WIDTH = 10;

const char* place_name(StabiliserPlace place) {
    switch (place) {
    case StabiliserPlace::input: return "INPUT";
    case StabiliserPlace::output: return "OUTPUT";
    default: return "BOTH";
    }
}

// "SHUNT R + L AT OUTPUT: 36 OHM, 15 NH"
std::string candidate_line(const Element& e) {
    std::string text = "    " + describe_stabiliser(e) + ": ";
    for (int i = 0; i < e.count; ++i) text += (i ? ", " : "") + value_with_unit(e.parts[static_cast<std::size_t>(i)]);
    return text + "\n";
}

std::string place_lines(const PlaceBest& p, bool chosen, double best_gain_db, const std::optional<double>& nfmin_db) {
    std::string line = std::string(chosen ? "* " : "  ") + place_name(p.place);
    line.resize(BY_PLACE_WIDTH, ' ');
    if (p.elements.empty()) return line + "NONE KEEPS THE MARGIN AT EVERY FREQUENCY\n";
    const std::optional<double> nf = p.score.nf_db;
    column(line, shown(p.score.gt_db, 2), BY_PLACE_FIGURE_WIDTH);
    column(line, shown(nf, 3), BY_PLACE_FIGURE_WIDTH);
    column(line, shown(best_gain_db - p.score.gt_db, 2), BY_PLACE_COST_WIDTH);
    column(line, shown(nf && nfmin_db ? std::optional<double>(*nf - *nfmin_db) : std::nullopt, 3), BY_PLACE_COST_WIDTH);
    line += "\n";
    for (const Element& e : p.elements) line += candidate_line(e);
    return line;
}

std::string chosen_note(StabiliserPlace asked, bool runner_up) {
    if (runner_up) return "* CHOSEN: A NEXT BEST AT THIS PLACE, THE BETTER ONCE THE PARTS ARE STANDARD\n";
    if (asked == StabiliserPlace::automatic) return "* CHOSEN: THE BEST OF THE PLACES FOR THE GOAL AT F\n";
    return std::string("* CHOSEN: THE ONE ASKED FOR (--stabilise ") + stabiliser_place_word(asked) + ")\n";
}

}  // namespace

std::string places_section(const Design& d) {
    const StabiliserChoice& s = d.stabiliser;
    if (s.places.empty()) return "";
    std::string text = "STABILISER BY PLACE: THE BEST OF EACH, WITH THE TERMINATIONS FOR THE GOAL\n  PLACE";
    text.resize(text.size() - 7 + BY_PLACE_WIDTH, ' ');
    column(text, "GT DB", BY_PLACE_FIGURE_WIDTH);
    column(text, "NF DB", BY_PLACE_FIGURE_WIDTH);
    column(text, "GT COST", BY_PLACE_COST_WIDTH);
    column(text, "NF COST", BY_PLACE_COST_WIDTH);
    text += "\n";
    std::optional<double> nfmin;
    if (d.device.noise) nfmin = twoport::power_db(d.device.noise->fmin);
    for (const PlaceBest& p : s.places)
        text += place_lines(p, s.found && p.place == s.place, d.device.max_gain_db, nfmin);
    text += std::string("  COSTS IN DB AT F AGAINST THE TRANSISTOR'S ") + (d.device.stable ? "MAG =" : "MSG =") +
            shown(d.device.max_gain_db, 2) + " DB" + (nfmin ? " AND NFMIN =" + shown(*nfmin, 3) + " DB" : "") + "\n";
    return text + chosen_note(d.options.stabilise, s.runner_up_kept) + "\n";
}

}  // namespace design::report
