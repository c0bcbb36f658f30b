// The small texts every output of a design shares.
#include <cmath>

#include "console/visible_text.h"
#include "design/line_texts.h"
#include "design/outputs.h"
#include "design/part_text.h"
#include "design/report_text.h"
#include "numeric/shortest_text.h"

namespace design {
namespace {

std::string q_text(const char* option, const std::optional<double>& q) {
    return q ? std::string(" ") + option + " " + numeric::shortest_text(*q) : "";
}

// The feedback's options, where one was given: a value as --degeneration reads it back.
std::string feedback_text(const FeedbackChoice& f) {
    std::string text;
    if (f.mode == FeedbackMode::automatic) text += " --degeneration auto";
    if (f.mode == FeedbackMode::value) text += " --degeneration " + spice_number(f.henries) + "H";
    if (f.mode == FeedbackMode::none && f.has_targets()) text += " --degeneration none";
    if (f.min_irl_db) text += " --min-irl " + numeric::shortest_text(*f.min_irl_db);
    if (f.min_orl_db) text += " --min-orl " + numeric::shortest_text(*f.min_orl_db);
    return text;
}

}  // namespace

std::string frequency_text(const BandInput& band, double hz) {
    return report::frequency(band, hz) + " " + report::unit(band);
}

std::string command_text(const Design& design, const BandInput& band) {
    return command_text(design, band, console::visible_text(band.file));
}

std::string command_text(const Design& design, const BandInput& band, const std::string& file) {
    std::string at = frequency_text(band, band.freq_hz[design.f_index]);
    at.erase(at.find(' '), 1);
    return "kestrel --design " + file + " --at " + at + " " + options_text(design.options);
}

std::string options_text(const DesignOptions& o) {
    std::string text;
    switch (o.goal.goal) {
    case Goal::noise: text = "--for noise"; break;
    case Goal::gain: text = "--for gain"; break;
    case Goal::max_nf: text = "--max-nf " + numeric::shortest_text(o.goal.max_nf_db); break;
    }
    text += std::string(" --network ") + network_word(o.network.network);
    text += q_text("--q", o.network.q);
    if (network_of_lines(o.network.network) && o.network.substrate)
        text += " --substrate " + substrate_text(*o.network.substrate) + " --line-z0 " +
                numeric::shortest_text(o.network.line_z0) + "," + numeric::shortest_text(o.network.stub_z0);
    std::string series = series_name(o.series);
    if (o.series == Series::exact) series = "exact";
    text += " --series " + series;
    text += q_text("--q-inductor", o.q_inductor) + q_text("--q-capacitor", o.q_capacitor);
    text += " --margin " + numeric::shortest_text(o.margin);
    if (o.stabilise != StabiliserPlace::automatic)
        text += std::string(" --stabilise ") + stabiliser_place_word(o.stabilise);
    if (o.table) text += " --parts " + console::visible_text(o.parts_name);
    if (o.bias == BiasChoice::feed) text += " --bias feed";
    return text + feedback_text(o.feedback);
}

}  // namespace design
