// NU: the constant-gain circle of the bilateral two-port on the load plane
// for a typed gain, one pass per gain, each on a cleared screen.
#include "console/console.h"
#include "kestrel/bilateral_circles.h"
#include "kestrel/commands.h"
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

// In place of the centre and radius when the gain has no circle.
constexpr const char* UNREACHABLE = "THE DESIRED GAIN CANNOT BE REACHED WITH THIS DEVICE";

constexpr const char* EXPLANATION[] = {
    " This program calculates constant gain circles for the non-unilateral",
    "                                   case. ",
    "      Please enter desired gain value in dB. The program will",
    " then return the location of the constant gain circles center and",
    "               its radius on the Smith Chart. ",
};

void print_gain(Target t, float gain_db) {
    put_text(t, "THE DESIRED GAIN IS ");
    put_number(t, gain_db);
    put_text(t, " DB", Sep::line_end);
}

// The centre and radius, or the note that the gain has no circle; the
// screen and the paper word them differently.
void print_circle(Target t, const BilateralCircle& c) {
    if (!c.reachable) return put_line(t, UNREACHABLE);
    const bool paper = t.kind == Target::printer;
    put_text(t, paper ? "THE CIRCLE CENTER IS LOCATED AT: "
                      : " THE CENTER OF THE DESIRED GAIN CIRCLE IS LOCATED AT: ");
    put_number(t, c.DISTANCE);
    put_text(t, " ANGLE ");
    put_number(t, c.ANGLE, Sep::line_end);
    put_text(t, paper ? "THE CIRCLE RADIUS IS: " : "THE CIRCLE RADIUS IS:");
    put_number(t, c.RADIUS, Sep::line_end);
}

void print_hardcopy(const TwoPortData& dev, float gain_db, const BilateralCircle& c) {
    struct Row {
        const char *mag, *ang;
        int i, j;
    };
    for (const Row& r : {Row{"S11 MAG. = ", " S11 ANGLE = ", 1, 1}, Row{"S12 MAG. = ", " S12 ANGLE = ", 1, 2},
                         Row{"S21 MAG. = ", " S21 ANGLE = ", 2, 1}, Row{"S22 MAG. = ", " S22 ANGLE = ", 2, 2}}) {
        put_text(PRINTER, "", Sep::zone);
        put_text(PRINTER, r.mag);
        put_number(PRINTER, dev.S(r.i, r.j).mag);
        put_text(PRINTER, r.ang);
        put_number(PRINTER, dev.S(r.i, r.j).ang, Sep::line_end);
    }
    for (int i = 0; i < 3; ++i) new_line(PRINTER);
    print_gain(PRINTER, gain_db);
    print_circle(PRINTER, c);
    for (int i = 0; i < 3; ++i) new_line(PRINTER);
}

}  // namespace

void NUReport(State& s) {
    const TwoPortData& dev = s.device.two_port;
    do {
        console::clear_screen();
        for (const char* line : EXPLANATION) put_line(SCREEN, line);
        for (int i = 0; i < 4; ++i) new_line(SCREEN);
        const float gain_db = input_number("ENTER IN THE DESIRED GAIN");
        print_gain(SCREEN, gain_db);
        new_line(SCREEN);
        const BilateralCircle c = bilateral_circle(dev, gain_db);
        if (c.stop) return put_fault(c.stop.fault);
        print_circle(SCREEN, c);
        if (is_yes(input_text("WOULD YOU LIKE A HARD COPY? (Y OR N)"))) print_hardcopy(dev, gain_db, c);
    } while (is_yes(input_text("WOULD YOU LIKE TO GO AGAIN? (Y OR N)")));
}

}  // namespace kestrel
