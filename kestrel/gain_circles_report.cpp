// GC: the unilateral gain factors, the largest factors and the terminations
// that reach them, then the gain circles, as often as the user changes a
// factor. The terminations are not touched.
#include "console/console.h"
#include "kestrel/circle_math.h"
#include "kestrel/commands.h"
#include "kestrel/report_lines.h"
#include "kestrel/gain_circles.h"

namespace kestrel {

using console::input_number;
using console::input_text;
using console::new_line;
using console::put_number;
using console::put_text;
using console::SCREEN;
using console::PRINTER;
using console::Sep;
using console::Target;

namespace {

// Lines 2 to 11 of the first block, the same on screen and paper, in the
// steps that need new values.
void print_factor_line(Target t, const GainFactors& f) {
    put_text(t, "G0=");
    put_number(t, f.G0, Sep::zone);
    put_text(t, "GS=");
    put_number(t, f.GS, Sep::zone);
    put_text(t, "GL=");
    put_number(t, f.GL, Sep::line_end);
}

void print_factor_db_line(Target t, const GainFactors& f) {
    put_text(t, "G0=");
    put_number(t, f.G0DB, Sep::zone);
    put_text(t, "GS=");
    put_number(t, f.GSDB, Sep::zone);
    put_text(t, "GL=");
    put_number(t, f.GLDB);
    put_text(t, "  IN DB", Sep::line_end);
}

void print_largest_line(Target t, const GainFactors& f) {
    put_text(t, "MAX GS=");
    put_number(t, f.GSMAX, Sep::zone);
    put_text(t, "MAX GL=");
    put_number(t, f.GLMAX, Sep::line_end);
}

void print_largest_db_line(Target t, const GainFactors& f) {
    put_text(t, "MAX GS=");
    put_number(t, f.GSMAXDB, Sep::zone);
    put_text(t, "MAX GL=");
    put_number(t, f.GLMAXDB);
    put_text(t, "  IN DB", Sep::line_end);
}

void print_terminations(Target t, const GainFactors& f) {
    new_line(t);
    put_text(t, "MAX GAIN WITH SOURCE REFL COEF MAG =");
    put_number(t, f.source.mag);
    put_text(t, " ANGLE =");
    put_number(t, f.source.ang, Sep::line_end);
    put_text(t, "MAX SOURCE R =");
    put_number(t, f.source.Z.re, Sep::zone);
    put_text(t, "X =");
    put_number(t, f.source.Z.im, Sep::line_end);
    new_line(t);
    put_text(t, "MAX GAIN WITH LOAD REFL COEF MAG =");
    put_number(t, f.load.mag);
    put_text(t, " ANGLE =");
    put_number(t, f.load.ang, Sep::line_end);
    put_text(t, "MAX LOAD R =");
    put_number(t, f.load.Z.re, Sep::zone);
    put_text(t, "X =");
    put_number(t, f.load.Z.im, Sep::line_end);
}

void print_factors(Target t, const GainFactors& f) {
    print_factor_line(t, f);
    print_factor_db_line(t, f);
    print_largest_line(t, f);
    print_largest_db_line(t, f);
    print_terminations(t, f);
}

// The two circles, the same on screen and paper after their first line.
void print_circles(Target t, const GainCircles& c) {
    put_text(t, "DIST. FROM CENTER S.C. TO CENT. OF SOURCE GAIN CIR. =");
    put_number(t, c.DGS, Sep::line_end);
    put_text(t, "RADIUS OF SOURCE GAIN CIRCLE =");
    put_number(t, c.RGS, Sep::line_end);
    new_line(t);
    put_text(t, "DIST. FROM CENTER S.C. TO CENT. OF LOAD GAIN CIR. =");
    put_number(t, c.DGL, Sep::line_end);
    put_text(t, "RADIUS OF LOAD GAIN CIRCLE =");
    put_number(t, c.RGL, Sep::line_end);
}

}  // namespace

void GCReport(State& s) {
    new_line(SCREEN);
    // Each line is shown as soon as its values exist: a value without a
    // finite result stops the report at the line that needs it.
    GainFactors f;
    unilateral_factors(s, f);
    print_factor_line(SCREEN, f);
    factor_decibels(f);
    print_factor_db_line(SCREEN, f);
    largest_factors(s.device.two_port, f);
    print_largest_line(SCREEN, f);
    largest_factor_decibels(f);
    print_largest_db_line(SCREEN, f);
    max_gain_terminations(s, f);
    print_terminations(SCREEN, f);
    if (wants_hardcopy()) {
        new_line(PRINTER);
        print_factors(PRINTER, f);
    }

    // A typed factor replaces GSDB or GLDB for the rest of the run, even
    // when it is rejected.
    float GS = f.GS, GL = f.GL, GSDB = f.GSDB, GLDB = f.GLDB;
    bool draw = true;
    for (;;) {
        if (draw) {
            const GainCircles c = gain_circles(s.device.two_port, GS, GL, f.GSMAX, f.GLMAX);
            new_line(SCREEN);
            print_circles(SCREEN, c);
            if (wants_hardcopy()) {
                new_line(PRINTER);
                put_text(PRINTER, "GS IN DB");
                put_number(PRINTER, GSDB, Sep::zone);
                put_text(PRINTER, "GL IN DB");
                put_number(PRINTER, GLDB, Sep::line_end);
                print_circles(PRINTER, c);
            }
        }
        new_line(SCREEN);
        const std::string change = input_text("WANT TO CHANGE GAIN (GS/GL/BOTH/NO)");
        if (change != "GS" && change != "GL" && change != "BOTH") return;
        if (change != "GL") GSDB = input_number("NEW GS IN DB");
        if (change != "GS") GLDB = input_number("NEW GL IN DB");
        GS = circle_math::ratio_of_db(GSDB);
        GL = circle_math::ratio_of_db(GLDB);
        draw = false;
        if (GS > f.GSMAX) {
            put_text(SCREEN, "GS TOO LARGE, MAX VALUE =");
            put_number(SCREEN, f.GSMAX, Sep::line_end);
        } else if (GL > f.GLMAX) {
            put_text(SCREEN, "GL TOO LARGE, MAX VALUE =");
            put_number(SCREEN, f.GLMAX, Sep::line_end);
        } else {
            draw = true;
        }
    }
}

}  // namespace kestrel
