// TG: the transducer gain and the unilateral figures.
#include "kestrel/transducer_report.h"

#include <string_view>

#include "kestrel/commands.h"
#include "kestrel/gains.h"
#include "kestrel/precision.h"

namespace kestrel {

using console::SCREEN;
using console::Sep;
using console::Target;

namespace {

// One set of label texts for each kind of target. The labels carry their own "=", so the line
// functions add none.
struct Labels {
    std::string_view gt, gtu, gumax, merit;
};
// On the screen all four are 28 characters, so the "=" signs line up.
constexpr Labels SCREEN_LABELS{"TRANSDUCER POWER GAIN      =", "UNILATERAL TRANSDUCER GAIN =",
                               "MAXIMUM UNILATERAL GAIN    =", "UNILAT. FIGURE OF MERIT    ="};
// Without the padding the widths differ: the first label is 23 characters here against 28 on the
// screen.
constexpr Labels PAPER_LABELS{"TRANSDUCER POWER GAIN =", "UNILATERAL TRANSDUCER GAIN =",
                              "MAXIMUM UNILATERAL GAIN =", "UNILAT. FIGURE OF MERIT ="};

void gain_line(Target t, std::string_view label, float value, float db) {
    console::put_text(t, label);
    console::put_number(t, value, Sep::zone);
    console::put_number(t, db);
    console::put_text(t, " DB", Sep::line_end);
}

// U and its two limits are read from the state, so the results of figure_of_merit must be stored
// there before this is called.
void merit_line(Target t, std::string_view label, const State& s) {
    console::put_text(t, label);
    console::put_number(t, s.results.U);
    console::put_text(t, " (");
    console::put_number(t, s.results.UL);
    console::put_text(t, "-");
    console::put_number(t, s.results.UH);
    console::put_text(t, " )", Sep::line_end);
}

}  // namespace

// Each figure is computed, stored and only then printed from the state, so the screen shows
// exactly what later callers will find there. Without `show` the same values are stored and
// nothing is printed.
void TransducerReportValues(State& s, bool show) {
    const Labels& l = SCREEN_LABELS;
    if (show) console::new_line(SCREEN);

    // Each value and its dB value are stored together, so a gain without a
    // dB value leaves the pair as it was.
    float GT = transducer_gain(s);
    float GTDB = power_db(GT);
    s.results.GT = GT, s.results.GTDB = GTDB;
    if (show) gain_line(SCREEN, l.gt, s.results.GT, s.results.GTDB);

    float GTU = unilateral_transducer_gain(s.device.two_port, s.T.GAMMAS, s.T.GAMMAL);
    float GTUDB = power_db(GTU);
    s.results.GTU = GTU, s.results.GTUDB = GTUDB;
    if (show) gain_line(SCREEN, l.gtu, s.results.GTU, s.results.GTUDB);

    // Takes only the two-port data, where GTU above also takes the terminations GAMMAS and GAMMAL.
    float GUMAX = maximum_unilateral_gain(s.device.two_port);
    float GUMAXDB = power_db(GUMAX);
    s.results.GUMAX = GUMAX, s.results.GUMAXDB = GUMAXDB;
    if (show) gain_line(SCREEN, l.gumax, s.results.GUMAX, s.results.GUMAXDB);

    FigureOfMerit m = figure_of_merit(s.device.two_port);
    s.results.U = m.U, s.results.UL = m.UL, s.results.UH = m.UH;
    if (show) merit_line(SCREEN, l.merit, s);
}

// Computes nothing: TransducerReportValues must have run for the present data and terminations, or
// the lines show earlier results. Any target kind other than the screen gets the paper labels.
void PutTransducerLines(Target target, const State& s) {
    const Labels& l = target.kind == Target::screen ? SCREEN_LABELS : PAPER_LABELS;
    gain_line(target, l.gt, s.results.GT, s.results.GTDB);
    gain_line(target, l.gtu, s.results.GTU, s.results.GTUDB);
    gain_line(target, l.gumax, s.results.GUMAX, s.results.GUMAXDB);
    merit_line(target, l.merit, s);
}

void TGReport(State& s) { TransducerReportValues(s, true); }

}  // namespace kestrel
