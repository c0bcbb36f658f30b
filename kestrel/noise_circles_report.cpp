// NF: the noise parameters once per run, then one noise-figure circle for
// each noise figure the user types.
#include "console/console.h"
#include "kestrel/circle_math.h"
#include "kestrel/commands.h"
#include "kestrel/noise_circles.h"
#include "kestrel/report_lines.h"

namespace kestrel {

using console::input_number;
using console::input_text;
using console::new_line;
using console::put_line;
using console::put_number;
using console::put_text;
using console::SCREEN;
using console::PRINTER;
using console::Sep;
using console::Target;

namespace {

// In place of the circle when the typed noise figure is below the minimum.
constexpr const char* BELOW_MINIMUM = "NF IS BELOW THE MINIMUM NF: NO CIRCLE";

void print_centre(Target t, const NoiseCircle& c, float gopt_ang) {
    put_text(t, "CENTER OF CONST. NF COEF CIR AT MAG =");
    put_number(t, c.CENTER_MAG, Sep::zone);
    put_text(t, "ANGLE =");
    put_number(t, gopt_ang, Sep::line_end);
}

void print_radius(Target t, const NoiseCircle& c) {
    put_text(t, "RADIUS OF CIRCLE =");
    put_number(t, c.RADIUS, Sep::line_end);
}

// One noise figure's circle on the screen and, on request, on paper.
// Whether every value was shown.
bool circle_for(const NoiseParameters& p) {
    new_line(SCREEN);
    const float nf_db = input_number("NF IN DB FOR COEF CALC =");
    new_line(SCREEN);
    const NoiseCircle c = noise_circle(p, nf_db);
    if (!c.stop.reached(NoiseCircle::Value::CENTER)) return put_fault(c.stop.fault), false;
    if (c.below_minimum) {
        put_line(SCREEN, BELOW_MINIMUM);
    } else {
        print_centre(SCREEN, c, p.GOPT_ANG);
        if (c.stop) return put_fault(c.stop.fault), false;
        print_radius(SCREEN, c);
    }
    new_line(SCREEN);
    // Below the minimum there is no circle to put on paper.
    if (is_yes(input_text("WANT HARDCOPY (Y/N)")) && !c.below_minimum) {
        new_line(PRINTER);
        put_text(PRINTER, "", Sep::zone);
        put_text(PRINTER, "NF COEF =");
        put_number(PRINTER, nf_db, Sep::line_end);
        print_centre(PRINTER, c, p.GOPT_ANG);
        print_radius(PRINTER, c);
    }
    return true;
}

}  // namespace

void NFReport(State&) {
    new_line(SCREEN);
    NoiseParameters p;
    const Checked<float> fmin = circle_math::typed_ratio_of_db(input_number("MIN. NF IN DB ="));
    if (!fmin) return put_fault(fmin.fault);
    p.FMIN = fmin.value;
    p.GOPT_MAG = input_number("MAG OF SOURCE COEF FOR MIN NF =");
    p.GOPT_ANG = input_number("ANGLE OF COEF FOR MIN NF =");
    const Checked<float> f50 = circle_math::typed_ratio_of_db(input_number("NF FOR Z0 SOURCE ="));
    if (!f50) return put_fault(f50.fault);
    p.F50 = f50.value;
    do {
        if (!circle_for(p)) return;
        new_line(SCREEN);
    } while (is_yes(input_text("WANT TO TRY ANOTHER COEF (Y/N)")));
}

}  // namespace kestrel
