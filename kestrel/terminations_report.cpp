// SourceEntry and LoadEntry: a termination typed in ohms, its reflection
// coefficient, and the other side's as it stands.
#include "console/input.h"
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/dialogue_faults.h"
#include "kestrel/precision.h"
#include "kestrel/report_lines.h"
#include "kestrel/terminations.h"

namespace kestrel {

namespace {

using console::SCREEN;

// The source and load lines are worded differently ("REF." against "REFL.").
void source_coefficient_line(const State& s) {
    put_pair(SCREEN, "SOURCE REF. COEF. MAG = ", s.T.GAMMAS.mag, "  ANG. = ", s.T.GAMMAS.ang);
}
void load_coefficient_line(const State& s) {
    put_pair(SCREEN, "LOAD REFL. COEF. MAG. = ", s.T.GAMMAL.mag, "  ANG. = ", s.T.GAMMAL.ang);
}

// Reads one impedance in ohms as its two prompts ask for it; normalised.
// A part without a finite value ends the entry before the next prompt.
Complex read_impedance(const char* real_prompt, const char* img_prompt) {
    Complex z;
    const float typed_re = console::input_number(real_prompt);
    z.re = or_fault([&] { return single(Wide(typed_re) / Z0_OHMS); });
    const float typed_im = typed_imaginary(console::input_number(img_prompt));
    z.im = or_fault([&] { return single(Wide(typed_im) / Z0_OHMS); });
    return z;
}

void impedance_line(const char* real_label, Complex z) {
    const Complex ohms = or_fault([&] { return in_ohms(z, Z0_OHMS); });
    put_pair(SCREEN, real_label, ohms.re, "        IMG. = ", ohms.im);
}

}  // namespace

void SourceEntry(State& s) {
    console::new_line(SCREEN);
    Complex z = read_impedance("REAL OF SOURCE Z =", "IMG OF SOURCE Z =");
    s.T.GAMMAS = or_fault([&] { return reflection_of(z); });
    s.T.ZS = z;
    source_coefficient_line(s);
    console::new_line(SCREEN);
    load_coefficient_line(s);
    impedance_line("LOAD Z           REAL = ", s.T.ZL);
}

void LoadEntry(State& s) {
    console::new_line(SCREEN);
    Complex z = read_impedance("REAL OF LOAD Z =", "IMG OF LOAD Z =");
    s.T.GAMMAL = or_fault([&] { return reflection_of(z); });
    s.T.ZL = z;
    load_coefficient_line(s);
    console::new_line(SCREEN);
    source_coefficient_line(s);
    impedance_line("SOURCE Z         REAL = ", s.T.ZS);
}

}  // namespace kestrel
