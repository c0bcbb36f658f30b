// The chart's two planes from an analysis: what is drawn on each, in which
// style, with which labels and markers.
#include "band/smith_chart_plane.h"
#include "draw/palette.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

constexpr Stroke STABILITY{draw::palette::STABILITY, "2.5", ""};
constexpr Stroke GAIN{draw::palette::GAIN, "1.8", ""};
// Same width as the gain circles, so the dashes (7 drawn, 4 blank) tell the two families apart as
// well as the colour.
constexpr Stroke NOISE{draw::palette::NOISE, "1.8", "7 4"};

// Appends to the circles already there, so the order of calls is the drawing order. A level
// without a circle adds nothing; one at 1.5 dB is labelled "1.50".
void levels(PlaneDrawing& p, const char* cls, const std::vector<Level>& list, const Stroke& stroke) {
    for (const Level& l : list)
        if (l.circle) p.circles.push_back({cls, *l.circle, stroke, l.db, draw::fixed(l.db, 2)});
}

PlaneDrawing plane_drawing(const char* name, const Plane& plane, const draw::ChartView& view, std::string clip_id) {
    PlaneDrawing p{name, std::move(clip_id), view, std::nullopt, {}, {}};
    // Without a stability circle `unstable` stays empty and nothing is shaded. The circle goes in
    // first, so the gain and noise circles are painted over it.
    if (plane.stability) {
        p.unstable = PlaneShading{*plane.stability, plane.inside_unstable};
        p.circles.push_back({"stability", *plane.stability, STABILITY, std::nullopt, ""});
    }
    levels(p, "gain", plane.gain, GAIN);
    return p;
}

PlaneMark match_mark(const Complex& gamma, const char* tag) { return {"match", gamma, draw::palette::MATCH, tag, false, false, {}}; }

PlaneMark marked_mark(const MarkedTermination& m, bool source) {
    PlaneMark mark = termination_mark(source ? "mark-source" : "mark-load", source ? "\u0393S" : "\u0393L", m.gamma, m.unstable);
    // This assignment replaces the whole list, so the optional figures must be appended after it.
    mark.numbers = {{"z-re", m.z.real()}, {"z-im", m.z.imag()}};
    // A figure that is absent leaves its attribute out, rather than writing a zero that would read
    // as a value.
    if (m.gain_db) mark.numbers.push_back({source ? "ga-db" : "gp-db", *m.gain_db});
    if (m.nf_db) mark.numbers.push_back({"nf-db", *m.nf_db});
    mark.numbers.push_back({source ? "gamma-out-mag" : "gamma-in-mag", m.other_mag});
    return mark;
}

}  // namespace

PlaneMark termination_mark(std::string name, std::string tag, Complex gamma, bool unstable) {
    return {std::move(name), gamma, draw::palette::TERMINATION, std::move(tag), true, unstable, {}};
}

PlaneDrawing source_plane_drawing(const ChartAnalysis& a, const draw::ChartView& view, std::string clip_id) {
    PlaneDrawing p = plane_drawing("source", a.source, view, std::move(clip_id));
    levels(p, "noise", a.noise, NOISE);
    // The order of the marks matters: tags are placed in it, each avoiding those before, so Γopt
    // gets first choice of place, then ΓMS, then ΓS.
    if (a.gamma_opt)
        p.marks.push_back({"gamma-opt", *a.gamma_opt, draw::palette::NOISE, "\u0393opt", false, a.gamma_opt_unstable, {}});
    if (a.source.match) p.marks.push_back(match_mark(*a.source.match, "\u0393MS"));
    if (a.marked_source) p.marks.push_back(marked_mark(*a.marked_source, true));
    return p;
}

// Noise circles and Γopt are added to the source plane only, so this one has just stability, gain,
// match and marked load.
PlaneDrawing load_plane_drawing(const ChartAnalysis& a, const draw::ChartView& view, std::string clip_id) {
    PlaneDrawing p = plane_drawing("load", a.load, view, std::move(clip_id));
    if (a.load.match) p.marks.push_back(match_mark(*a.load.match, "\u0393ML"));
    if (a.marked_load) p.marks.push_back(marked_mark(*a.marked_load, false));
    return p;
}

}  // namespace kestrel::band
