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

// The coefficient's line, then the impedance's; inside the terminal
// dialogue no hardcopy is offered. Whether every value was shown.
bool report(const State& s, const ImpedanceLabels& l, const PortImpedance& r) {
    using V = PortImpedance::Value;
    if (!r.stop.reached(V::GAMMA)) return put_fault(r.stop.fault), false;
    console::new_line(SCREEN);
    put_pair(SCREEN, l.mag, r.GAMMA.mag, l.ang, r.GAMMA.ang);
    if (r.stop) return put_fault(r.stop.fault), false;
    put_pair(SCREEN, l.real, r.Z.re, l.img, r.Z.im);
    if (s.CZMODE) return true;
    if (!wants_hardcopy()) return true;
    console::new_line(PRINTER);
    put_pair(PRINTER, l.paper_mag, r.GAMMA.mag, l.paper_ang, r.GAMMA.ang);
    put_pair(PRINTER, l.paper_real, r.Z.re, l.paper_img, r.Z.im);
    console::new_line(PRINTER);
    return true;
}

}  // namespace

bool ZIReport(State& s) {
    const PortImpedance r = input_impedance(s.device.two_port, s.T.GAMMAL);
    return report(s, INPUT_LABELS, r);
}

bool ZOReport(State& s) {
    const PortImpedance r = output_impedance(s.device.two_port, s.T.GAMMAS);
    return report(s, OUTPUT_LABELS, r);
}

}  // namespace kestrel
