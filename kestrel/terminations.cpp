#include "kestrel/terminations.h"

#include "console/input.h"
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/precision.h"
#include "kestrel/report_lines.h"

namespace kestrel {

Reflection reflection_of(Complex z) {
    // The parts of z - 1 and z + 1 are singles of their own when handed over.
    float a = single(Wide(z.re) - 1), c = single(Wide(z.re) + 1);
    Reflection g;
    g.re = CDIVRE(a, z.im, c, z.im);
    g.im = CDIVIM(a, z.im, c, z.im);
    g.mag = CMAG(g.re, g.im);
    g.ang = CANG(g.re, g.im);
    return g;
}

namespace {

using console::SCREEN;

// The source and load lines are worded differently ("REF." against "REFL.").
void source_coefficient_line(const State& s) {
    put_pair(SCREEN, "SOURCE REF. COEF. MAG = ", s.T.GAMMAS.mag, "  ANG. = ", s.T.GAMMAS.ang);
}
void load_coefficient_line(const State& s) {
    put_pair(SCREEN, "LOAD REFL. COEF. MAG. = ", s.T.GAMMAL.mag, "  ANG. = ", s.T.GAMMAL.ang);
}

// The impedance in ohms, from the normalised value held.
float ohms(float normalised, float Z0) { return single(Wide(normalised) * Z0); }

// Reads one impedance in ohms as its two prompts ask for it; normalised.
Complex read_impedance(const State& s, const char* real_prompt, const char* img_prompt) {
    Complex z;
    z.re = single(Wide(console::input_number(real_prompt)) / Z0_OHMS);
    z.im = single(Wide(typed_imaginary(console::input_number(img_prompt))) / Z0_OHMS);
    return z;
}

}  // namespace

void SourceEntry(State& s) {
    console::new_line(SCREEN);
    Complex z = read_impedance(s, "REAL OF SOURCE Z =", "IMG OF SOURCE Z =");
    s.T.GAMMAS = reflection_of(z);
    s.T.ZS = z;
    source_coefficient_line(s);
    console::new_line(SCREEN);
    load_coefficient_line(s);
    put_pair(SCREEN, "LOAD Z           REAL = ", ohms(s.T.ZL.re, Z0_OHMS), "        IMG. = ", ohms(s.T.ZL.im, Z0_OHMS));
}

void LoadEntry(State& s) {
    console::new_line(SCREEN);
    Complex z = read_impedance(s, "REAL OF LOAD Z =", "IMG OF LOAD Z =");
    s.T.GAMMAL = reflection_of(z);
    s.T.ZL = z;
    load_coefficient_line(s);
    console::new_line(SCREEN);
    source_coefficient_line(s);
    put_pair(SCREEN, "SOURCE Z         REAL = ", ohms(s.T.ZS.re, Z0_OHMS), "        IMG. = ", ohms(s.T.ZS.im, Z0_OHMS));
}

}  // namespace kestrel
