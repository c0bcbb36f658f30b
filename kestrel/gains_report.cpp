// VG, PG, AG and TG: the gain reports for the terminations in force.
#include "kestrel/gains_report.h"

#include <string_view>

#include "kestrel/commands.h"
#include "kestrel/report_lines.h"

namespace kestrel {

using console::PRINTER;
using console::SCREEN;
using console::Sep;
using console::Target;
using TV = TransducerGains::Value;

namespace {

// The two lines of a one-shot report, then the hardcopy offer. A fault
// before the first line's values shows only its message; one in the
// second line's value shows the first line before it.
template <class First, class Second>
void one_shot(numeric::Fault fault, bool has_first, const First& first, const Second& second) {
    if (!has_first) return put_fault(fault);
    console::new_line(SCREEN);
    first(SCREEN);
    if (fault != numeric::Fault::none) return put_fault(fault);
    second(SCREEN);
    if (!wants_hardcopy()) return;
    console::new_line(PRINTER);
    first(PRINTER);
    second(PRINTER);
    console::new_line(PRINTER);
}

void gain_line(Target t, const char* label, float value) {
    console::put_text(t, label);
    console::put_number(t, value, Sep::line_end);
}

void power_report(const PowerGain& g, const char* label, const char* db_label) {
    one_shot(g.stop.fault, g.stop.reached(PowerGain::Value::G), [&](Target t) { gain_line(t, label, g.G); },
             [&](Target t) { gain_line(t, db_label, g.GDB); });
}

struct Labels {
    std::string_view gt, gtu, gumax, merit;
};
// On the screen all four are 28 characters, so the "=" signs line up.
constexpr Labels SCREEN_LABELS{"TRANSDUCER POWER GAIN      =", "UNILATERAL TRANSDUCER GAIN =",
                               "MAXIMUM UNILATERAL GAIN    =", "UNILAT. FIGURE OF MERIT    ="};
constexpr Labels PAPER_LABELS{"TRANSDUCER POWER GAIN =", "UNILATERAL TRANSDUCER GAIN =",
                              "MAXIMUM UNILATERAL GAIN =", "UNILAT. FIGURE OF MERIT ="};

void transducer_line(Target t, std::string_view label, float value, float db) {
    console::put_text(t, label);
    console::put_number(t, value, Sep::zone);
    console::put_number(t, db);
    console::put_text(t, " DB", Sep::line_end);
}

void merit_line(Target t, std::string_view label, const TransducerGains& g) {
    console::put_text(t, label);
    console::put_number(t, g.U);
    console::put_text(t, " (");
    console::put_number(t, g.UL);
    console::put_text(t, "-");
    console::put_number(t, g.UH);
    console::put_text(t, " )", Sep::line_end);
}

}  // namespace

void VGReport(State& s) {
    // The input reflection coefficient for the present load, whatever ZI
    // last left: the gain belongs to the device and terminations in force.
    const VoltageGain av = voltage_gain(s.device.two_port, s.T.GAMMAL);
    one_shot(
        av.stop.fault, av.stop.reached(VoltageGain::Value::AV),
        [&](Target t) {
            console::put_text(t, "VOLTAGE GAIN =");
            console::put_number(t, av.mag, Sep::zone);
            console::put_text(t, "PHASE SHIFT =");
            console::put_number(t, av.phase, Sep::line_end);
        },
        [&](Target t) { gain_line(t, "VOLTAGE GAIN IN DB =", av.AVDB); });
}

void PGReport(State& s) {
    power_report(operating_power_gain(s.device.two_port, s.T.GAMMAL), "POWER GAIN =", "POWER GAIN IN DB =");
}

void AGReport(State& s) {
    power_report(available_power_gain(s.device.two_port, s.T.GAMMAS), "AVAILABLE POWER GAIN =",
                 "AVAILABLE POWER GAIN IN DB =");
}

void PutTransducerLines(Target target, const TransducerGains& g) {
    const Labels& l = target.kind == Target::screen ? SCREEN_LABELS : PAPER_LABELS;
    if (g.stop.reached(TV::GTDB)) transducer_line(target, l.gt, g.GT, g.GTDB);
    if (g.stop.reached(TV::GTUDB)) transducer_line(target, l.gtu, g.GTU, g.GTUDB);
    if (g.stop.reached(TV::GUMAXDB)) transducer_line(target, l.gumax, g.GUMAX, g.GUMAXDB);
    if (g.stop.reached(TV::UH)) merit_line(target, l.merit, g);
}

bool TGReport(State& s) {
    console::new_line(SCREEN);
    const TransducerGains g = transducer_gains(s.device.two_port, s.T.GAMMAS, s.T.GAMMAL);
    PutTransducerLines(SCREEN, g);
    if (g.stop) put_fault(g.stop.fault);
    return !g.stop;
}

}  // namespace kestrel
