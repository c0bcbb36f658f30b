// VG, PG and AG: one-shot gain reports for the terminations in force.
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/gains.h"
#include "kestrel/impedance.h"
#include "kestrel/precision.h"
#include "kestrel/report_lines.h"

namespace kestrel {

using console::PRINTER;
using console::SCREEN;
using console::Sep;
using console::Target;

namespace {

// The two lines of a one-shot report, then the hardcopy offer. The second
// line computes its dB value itself, so a gain without one still shows
// the first line before the fault.
template <class First, class Second>
void one_shot(const First& first, const Second& second) {
    console::new_line(SCREEN);
    first(SCREEN);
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

}  // namespace

void VGReport(State& s) {
    // The input reflection coefficient for the present load, whatever ZI
    // last left: the gain belongs to the device and terminations in force.
    Reflection gin = gamma_in(s.device.two_port, s.T.GAMMAL);
    VoltageGain av = voltage_gain(s.device.two_port, s.T.GAMMAL, gin);
    one_shot(
        [&](Target t) {
            console::put_text(t, "VOLTAGE GAIN =");
            console::put_number(t, av.mag, Sep::zone);
            console::put_text(t, "PHASE SHIFT =");
            console::put_number(t, av.phase, Sep::line_end);
        },
        [&](Target t) { gain_line(t, "VOLTAGE GAIN IN DB =", voltage_db(av.mag)); });
}

void PGReport(State& s) {
    float GP = power_gain(s.device.two_port, s.T.GAMMAL);
    one_shot([&](Target t) { gain_line(t, "POWER GAIN =", GP); },
             [&](Target t) { gain_line(t, "POWER GAIN IN DB =", power_db(GP)); });
}

void AGReport(State& s) {
    float GA = available_gain(s.device.two_port, s.T.GAMMAS);
    one_shot([&](Target t) { gain_line(t, "AVAILABLE POWER GAIN =", GA); },
             [&](Target t) { gain_line(t, "AVAILABLE POWER GAIN IN DB =", power_db(GA)); });
}

}  // namespace kestrel
