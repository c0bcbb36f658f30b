// ZI and ZO: the input and output reflection coefficients and impedances
// for the terminations in force.
#include <string_view>

#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/impedance.h"
#include "kestrel/report_lines.h"

namespace kestrel {

using console::PRINTER;
using console::SCREEN;

namespace {

// Screen and paper labels differ; each report has its own set.
struct ImpedanceLabels {
    std::string_view mag, ang, real, img;              // screen
    std::string_view paper_mag, paper_ang, paper_real, paper_img;
};

constexpr ImpedanceLabels INPUT_LABELS{
    "INPUT REF. COEF.    MAG. = ", "    ANG. = ", "INPUT Z             REAL = ", "    IMG  = ",
    "INPUT REF. COEF.  MAG. = ", " ANG = ", "INPUT Z           REAL = ", " IMG = "};

constexpr ImpedanceLabels OUTPUT_LABELS{
    "OUTPUT REF. COEF.   MAG. = ", "    ANG. = ", "OUTPUT Z            REAL = ", "    IMG. = ",
    "OUTPUT REF. COEF.   MAG. = ", " ANG = ", "OUTPUT Z            REAL = ", " IMG = "};

// The coefficient is already computed; the impedance follows once its line
// is on the screen. Inside the terminal dialogue no hardcopy is offered.
void report(State& s, const ImpedanceLabels& l, const Reflection& gamma) {
    console::new_line(SCREEN);
    put_pair(SCREEN, l.mag, gamma.mag, l.ang, gamma.ang);
    const Complex z = impedance_of(gamma, Z0_OHMS);
    put_pair(SCREEN, l.real, z.re, l.img, z.im);
    if (s.CZMODE) return;
    if (!wants_hardcopy()) return;
    console::new_line(PRINTER);
    put_pair(PRINTER, l.paper_mag, gamma.mag, l.paper_ang, gamma.ang);
    put_pair(PRINTER, l.paper_real, z.re, l.paper_img, z.im);
    console::new_line(PRINTER);
}

}  // namespace

void ZIReport(State& s) {
    s.results.GAMMAIN = gamma_in(s.device.two_port, s.T.GAMMAL);
    report(s, INPUT_LABELS, s.results.GAMMAIN);
}

void ZOReport(State& s) {
    s.results.GAMMAOUT = gamma_out(s.device.two_port, s.T.GAMMAS);
    report(s, OUTPUT_LABELS, s.results.GAMMAOUT);
}

}  // namespace kestrel
