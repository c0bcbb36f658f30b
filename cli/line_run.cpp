#include "cli/line_run.h"

#include "cli/design_outputs.h"
#include "cli/line_texts.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "draw/frequency_text.h"
#include "lines/synthesis.h"
#include "numeric/shortest_text.h"

namespace kestrel::cli {
namespace {

int write_to(const std::string& path, const std::string& text) {
    Output out(path);
    if (!out.open()) return file_error(out.error());
    out.write(text);
    if (!out.finish()) return file_error(out.error());
    return 0;
}

// No width in the formulas' range gives the impedance: say what the range gives.
int no_width(const Request& r, double f_hz) {
    const lines::Substrate& s = r.line.substrate;
    const double widest = lines::line_at(s, lines::WIDTH_HIGH * s.h, f_hz).z0;
    const double narrowest = lines::line_at(s, lines::WIDTH_LOW * s.h, f_hz).z0;
    return file_error("no width gives " + numeric::shortest_text(*r.line.z0) + " ohms at " + draw::frequency_text(f_hz) +
                      " on this substrate: W/h from 0.01 to 100 gives " + draw::frequency_digits(narrowest, 4) + " to " +
                      draw::frequency_digits(widest, 4) + " ohms");
}

int run_width(const Request& r) {
    const double f = r.at->hz(1);
    const auto w = lines::width_for_z0(r.line.substrate, *r.line.z0, f);
    if (!w) return no_width(r, f);
    return write_to(r.file_of(MAIN_OUTPUT), width_report(r.line, f, *w));
}

}  // namespace

int run_line(const Request& r) {
    if (r.line.z0) return run_width(r);
    const std::vector<LinePoint> points = line_points(r);
    if (r.has(LINE_TOUCHSTONE)) {
        std::string refusal;
        const std::string text = line_touchstone(r.line, points, refusal);
        if (!refusal.empty()) return file_error(r.file_of(LINE_TOUCHSTONE) + ": " + refusal);
        return write_to(r.file_of(LINE_TOUCHSTONE), text);
    }
    return write_to(r.file_of(MAIN_OUTPUT), r.csv ? line_csv(points) : line_report(r.line, points));
}

}  // namespace kestrel::cli
