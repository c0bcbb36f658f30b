// SourceEntry and LoadEntry: a termination typed in ohms, its reflection
// coefficient, and the other side's as it stands.
#include <optional>

#include "console/input.h"
#include "console/output.h"
#include "kestrel/commands.h"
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
// A part without a finite value ends the entry before the next prompt,
// with the fault's message.
std::optional<Complex> read_impedance(const char* real_prompt, const char* img_prompt) {
    Complex z;
    const float typed_re = console::input_number(real_prompt);
    if (!stored(z.re, [&] { return single(Wide(typed_re) / Z0_OHMS); })) return std::nullopt;
    const float typed_im = typed_imaginary(console::input_number(img_prompt));
    if (!stored(z.im, [&] { return single(Wide(typed_im) / Z0_OHMS); })) return std::nullopt;
    return z;
}

bool impedance_line(const char* real_label, Complex z) {
    Complex ohms;
    if (!stored(ohms, [&] { return in_ohms(z, Z0_OHMS); })) return false;
    put_pair(SCREEN, real_label, ohms.re, "        IMG. = ", ohms.im);
    return true;
}

}  // namespace

// The new termination is kept only together with its reflection
// coefficient; a fault after that (the other side in ohms) keeps both.
bool SourceEntry(State& s) {
    console::new_line(SCREEN);
    const std::optional<Complex> z = read_impedance("REAL OF SOURCE Z =", "IMG OF SOURCE Z =");
    if (!z || !stored(s.T.GAMMAS, [&] { return reflection_of(*z); })) return false;
    s.T.ZS = *z;
    source_coefficient_line(s);
    console::new_line(SCREEN);
    load_coefficient_line(s);
    return impedance_line("LOAD Z           REAL = ", s.T.ZL);
}

bool LoadEntry(State& s) {
    console::new_line(SCREEN);
    const std::optional<Complex> z = read_impedance("REAL OF LOAD Z =", "IMG OF LOAD Z =");
    if (!z || !stored(s.T.GAMMAL, [&] { return reflection_of(*z); })) return false;
    s.T.ZL = *z;
    load_coefficient_line(s);
    console::new_line(SCREEN);
    source_coefficient_line(s);
    return impedance_line("SOURCE Z         REAL = ", s.T.ZS);
}

}  // namespace kestrel
