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

struct Labels {
    std::string_view gt, gtu, gumax, merit;
};
// On the screen all four are 28 characters, so the "=" signs line up.
constexpr Labels SCREEN_LABELS{"TRANSDUCER POWER GAIN      =", "UNILATERAL TRANSDUCER GAIN =",
                               "MAXIMUM UNILATERAL GAIN    =", "UNILAT. FIGURE OF MERIT    ="};
constexpr Labels PAPER_LABELS{"TRANSDUCER POWER GAIN =", "UNILATERAL TRANSDUCER GAIN =",
                              "MAXIMUM UNILATERAL GAIN =", "UNILAT. FIGURE OF MERIT ="};

void gain_line(Target t, std::string_view label, float value, float db) {
    console::put_text(t, label);
    console::put_number(t, value, Sep::zone);
    console::put_number(t, db);
    console::put_text(t, " DB", Sep::line_end);
}

void merit_line(Target t, std::string_view label, const State& s) {
    console::put_text(t, label);
    console::put_number(t, s.U);
    console::put_text(t, " (");
    console::put_number(t, s.UL);
    console::put_text(t, "-");
    console::put_number(t, s.UH);
    console::put_text(t, " )", Sep::line_end);
}

}  // namespace

void TransducerReportValues(State& s, bool show) {
    const Labels& l = SCREEN_LABELS;
    if (show) console::new_line(SCREEN);

    // Each value and its dB value are stored together, so a gain without a
    // dB value leaves the pair as it was.
    float GT = transducer_gain(s);
    float GTDB = power_db(GT);
    s.GT = GT, s.GTDB = GTDB;
    if (show) gain_line(SCREEN, l.gt, s.GT, s.GTDB);

    float GTU = unilateral_transducer_gain(s.S, s.T.GAMMAS, s.T.GAMMAL);
    float GTUDB = power_db(GTU);
    s.GTU = GTU, s.GTUDB = GTUDB;
    if (show) gain_line(SCREEN, l.gtu, s.GTU, s.GTUDB);

    float GUMAX = maximum_unilateral_gain(s.S);
    float GUMAXDB = power_db(GUMAX);
    s.GUMAX = GUMAX, s.GUMAXDB = GUMAXDB;
    if (show) gain_line(SCREEN, l.gumax, s.GUMAX, s.GUMAXDB);

    FigureOfMerit m = figure_of_merit(s.S);
    s.U = m.U, s.UL = m.UL, s.UH = m.UH;
    if (show) merit_line(SCREEN, l.merit, s);
}

void PutTransducerLines(Target target, const State& s) {
    const Labels& l = target.kind == Target::screen ? SCREEN_LABELS : PAPER_LABELS;
    gain_line(target, l.gt, s.GT, s.GTDB);
    gain_line(target, l.gtu, s.GTU, s.GTUDB);
    gain_line(target, l.gumax, s.GUMAX, s.GUMAXDB);
    merit_line(target, l.merit, s);
}

void TGReport(State& s) { TransducerReportValues(s, true); }

}  // namespace kestrel
