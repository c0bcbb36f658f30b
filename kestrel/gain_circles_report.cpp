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

// The first block as far as its values exist, then the hardcopy offer.
// Whether every value was shown.
bool factor_lines(const GainFactors& f) {
    using V = GainFactors::Value;
    new_line(SCREEN);
    if (!f.stop.reached(V::FACTORS)) return false;
    print_factor_line(SCREEN, f);
    if (!f.stop.reached(V::FACTOR_DBS)) return false;
    print_factor_db_line(SCREEN, f);
    if (!f.stop.reached(V::LARGEST)) return false;
    print_largest_line(SCREEN, f);
    if (!f.stop.reached(V::LARGEST_DBS)) return false;
    print_largest_db_line(SCREEN, f);
    if (!f.stop.reached(V::TERMINATIONS)) return false;
    print_terminations(SCREEN, f);
    if (wants_hardcopy()) {
        new_line(PRINTER);
        print_factors(PRINTER, f);
    }
    return true;
}

// The circles for the factors in force; both or none are shown.
bool circle_lines(const State& s, const GainFactors& f, float GS, float GL, float GSDB, float GLDB) {
    const GainCircles c = gain_circles(s.device.two_port, GS, GL, f.GSMAX, f.GLMAX);
    if (c.stop) return put_fault(c.stop.fault), false;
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
    return true;
}

// Whether a factor exceeds its maximum; if so the note says which.
bool too_large(const GainFactors& f, float GS, float GL) {
    if (GS > f.GSMAX) {
        put_text(SCREEN, "GS TOO LARGE, MAX VALUE =");
        put_number(SCREEN, f.GSMAX, Sep::line_end);
    } else if (GL > f.GLMAX) {
        put_text(SCREEN, "GL TOO LARGE, MAX VALUE =");
        put_number(SCREEN, f.GLMAX, Sep::line_end);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void GCReport(State& s) {
    const GainFactors f = gain_factors(s.device.two_port, s.T.GAMMAS, s.T.GAMMAL);
    if (!factor_lines(f)) return put_fault(f.stop.fault);

    // A typed factor replaces GSDB or GLDB for the rest of the run, even
    // when it is rejected.
    float GS = f.GS, GL = f.GL, GSDB = f.GSDB, GLDB = f.GLDB;
    bool draw = true;
    for (;;) {
        if (draw && !circle_lines(s, f, GS, GL, GSDB, GLDB)) return;
        new_line(SCREEN);
        const std::string change = input_text("WANT TO CHANGE GAIN (GS/GL/BOTH/NO)");
        if (change != "GS" && change != "GL" && change != "BOTH") return;
        if (change != "GL") GSDB = input_number("NEW GS IN DB");
        if (change != "GS") GLDB = input_number("NEW GL IN DB");
        const Checked<float> gs = circle_math::typed_ratio_of_db(GSDB);
        if (!gs) return put_fault(gs.fault);
        const Checked<float> gl = circle_math::typed_ratio_of_db(GLDB);
        if (!gl) return put_fault(gl.fault);
        GS = gs.value, GL = gl.value;
        draw = !too_large(f, GS, GL);
    }
}

}  // namespace kestrel
