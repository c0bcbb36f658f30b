// SC: the stability factor, the simultaneous conjugate match when the
// device is stable, the conditions for unconditional stability and the two
// stability circles. Leaves GT and GTDB behind on the stable path only.
#include "console/console.h"
#include "kestrel/commands.h"
#include "kestrel/report_lines.h"
#include "kestrel/stability.h"

namespace kestrel {

using console::input_text;
using console::new_line;
using console::put_line;
using console::put_number;
using console::put_text;
using console::SCREEN;
using console::PRINTER;
using console::Sep;
using console::Target;
using StabilityValue = Stability::Value;

namespace {

// K in the place of a number: a unilateral device has no finite K, and the
// word keeps the sign position and trailing blank that a number has.
void put_stability_factor(Target t, const StabilityFactor& k) {
    switch (k.kind) {
        case StabilityFactor::finite: put_number(t, k.K, Sep::line_end); break;
        case StabilityFactor::infinite: put_text(t, " INFINITE ", Sep::line_end); break;
        case StabilityFactor::minus_infinite: put_text(t, "-INFINITE ", Sep::line_end); break;
        case StabilityFactor::undefined: put_text(t, " UNDEFINED ", Sep::line_end); break;
    }
}

void put_labelled(Target t, const char* label, float value) {
    put_text(t, label);
    put_number(t, value, Sep::line_end);
}

void print_source(Target t, const MatchSide& m) {
    put_labelled(t, "OPT. SOURCE REF COEF MAG =", m.mag);
    put_labelled(t, "OPT. SOURCE REF COEF ANG =", m.ang);
    put_labelled(t, "OPT. REAL OF SOURCE Z =", m.Z.re);
    put_labelled(t, "OPT. IMG OF SOURCE Z =", m.Z.im);
}

void print_load(Target t, const MatchSide& m) {
    put_labelled(t, "OPT. LOAD REF COEF MAG =", m.mag);
    put_labelled(t, "OPT. LOAD REF COEF ANG =", m.ang);
    put_labelled(t, "OPT. REAL OF LOAD Z =", m.Z.re);
    put_labelled(t, "OPT. IMG OF LOAD Z =", m.Z.im);
}

void print_gain(Target t, const MatchGain& g) {
    put_labelled(t, "OPT. MATCH AVAILABLE PWR GAIN =", g.GT);
    put_labelled(t, "TRANSDUCER GAIN IN DB =", g.GTDB);
}

// The conditions; on paper two labels read differently.
bool on_paper(Target t) { return t.kind == Target::printer; }

void print_first_conditions(Target t, const StabilityCircles& c) {
    put_line(t, "AMPLIFIER WILL BE UNCONDITIONALLY STABLE IF:");
    put_labelled(t, "1. SM(1,1)<1: SM(1,1) =", c.S11_MAG);
    put_labelled(t, on_paper(t) ? "2.  SM(2,2)<1: SM(2,2) =" : "2. SM(2,2)<1: SM(2,2) =", c.S22_MAG);
}

void print_load_condition(Target t, const StabilityCircles& c) {
    put_labelled(t, on_paper(t) ? "3. CL-RL>1: GL-RL =" : "3. CL-RL>1: CL-RL =", c.LOAD_VALUE);
}

void print_source_condition(Target t, const StabilityCircles& c) {
    put_labelled(t, "4. CS-RS>1: CS-RS =", c.SOURCE_VALUE);
}

void print_conditions(Target t, const StabilityCircles& c) {
    print_first_conditions(t, c);
    print_load_condition(t, c);
    print_source_condition(t, c);
}

void print_circle(Target t, const char* title, float mag, float ang, float radius) {
    put_line(t, title);
    put_text(t, "CIRCLE CENTER: MAG =");
    put_number(t, mag, Sep::zone);
    put_text(t, "ANGLE =");
    put_number(t, ang, Sep::line_end);
    put_labelled(t, "CIRCLE RADIUS =", radius);
}

void print_load_circle(Target t, const StabilityCircles& c) {
    print_circle(t, "LOCUS OF LOAD COEF FOR UNSTABLE CONDITION", c.CL_MAG, c.CL_ANG, c.RL);
}

void print_source_circle(Target t, const StabilityCircles& c) {
    print_circle(t, "LOCUS OF SOURCE COEF FOR UNSTABLE CONDITION", c.CS_MAG, c.CS_ANG, c.RS);
}

void print_circles(Target t, const StabilityCircles& c) {
    print_load_circle(t, c);
    new_line(t);
    print_source_circle(t, c);
}

// The match when the device is stable: each group of lines as far as its
// values exist, then the hardcopy offer. Whether every value was shown.
bool match_lines(const Stability& r) {
    if (!r.K.stable) {
        new_line(SCREEN);
        put_line(SCREEN, "UNSTABLE");
        new_line(SCREEN);
        return true;
    }
    new_line(SCREEN);
    if (!r.stop.reached(StabilityValue::SOURCE_MATCH)) return false;
    print_source(SCREEN, r.match.source);
    new_line(SCREEN);
    if (!r.stop.reached(StabilityValue::LOAD_MATCH)) return false;
    print_load(SCREEN, r.match.load);
    new_line(SCREEN);
    if (!r.stop.reached(StabilityValue::MATCH_GAIN)) return false;
    print_gain(SCREEN, r.gain);
    if (wants_hardcopy()) {
        new_line(PRINTER);
        put_text(PRINTER, "STABILITY CONSTANT K = ");
        put_stability_factor(PRINTER, r.K);
        print_gain(PRINTER, r.gain);
        new_line(PRINTER);
        print_source(PRINTER, r.match.source);
        new_line(PRINTER);
        print_load(PRINTER, r.match.load);
        new_line(PRINTER);
    }
    return true;
}

// The conditions and circles as far as their values exist, then the
// hardcopy offer. Whether every value was shown.
bool circle_lines(const Stability& r) {
    const StabilityCircles& c = r.circles;
    new_line(SCREEN);
    print_first_conditions(SCREEN, c);
    if (!r.stop.reached(StabilityValue::LOAD_CONDITION)) return false;
    print_load_condition(SCREEN, c);
    if (!r.stop.reached(StabilityValue::SOURCE_CONDITION)) return false;
    print_source_condition(SCREEN, c);
    new_line(SCREEN);
    if (!r.stop.reached(StabilityValue::LOAD_CIRCLE)) return false;
    print_load_circle(SCREEN, c);
    new_line(SCREEN);
    if (!r.stop.reached(StabilityValue::SOURCE_CIRCLE)) return false;
    print_source_circle(SCREEN, c);
    if (wants_hardcopy()) {
        new_line(PRINTER);
        print_conditions(PRINTER, c);
        new_line(PRINTER);
        print_circles(PRINTER, c);
        new_line(PRINTER);
    }
    return true;
}

}  // namespace

void SCReport(State& s) {
    new_line(SCREEN);
    const Stability r = stability(s.device.two_port);
    if (!r.stop.reached(StabilityValue::K)) return put_fault(r.stop.fault);
    put_text(SCREEN, "AMPLIFIER WILL BE STABLE WITH CONJUGATE MATCHED SOURCE AND LOAD IF K>1: K =");
    put_stability_factor(SCREEN, r.K);
    if (!match_lines(r) || !circle_lines(r)) put_fault(r.stop.fault);
}

}  // namespace kestrel
