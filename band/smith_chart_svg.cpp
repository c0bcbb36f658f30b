// Two Smith charts side by side, the source plane and the load plane, with
// every analysis circle as a circle element that carries its values.
#include <cmath>

#include "band/smith_chart.h"
#include "band/smith_chart_legend.h"
#include "band/smith_regions.h"
#include "draw/element.h"
#include "draw/palette.h"
#include "draw/smith_grid.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

constexpr double RADIUS = 230, WIDTH = 1160, HEIGHT = 780, TOP = 300;
// A circle larger than this (in reflection units) is drawn by its part near
// the chart: renderers lose their precision on huge radii.
constexpr double DRAWN_WHOLE = 20;

// How a kind of circle is drawn: its stroke, and its dashes.
struct Stroke {
    const char* colour;
    const char* width;
    const char* dashes;  // empty: solid
};

constexpr Stroke STABILITY{draw::palette::STABILITY, "2.5", ""};
constexpr Stroke GAIN{draw::palette::GAIN, "1.8", ""};
constexpr Stroke NOISE{draw::palette::NOISE, "1.8", "7 4"};

struct ChartSide {
    const char* plane;  // "source" or "load"
    ChartView view;
    std::string clip;   // the id of its unit-circle clip path
    std::string clip_url() const { return "url(#" + clip + ")"; }
};

draw::Element& stroked(draw::Element& e, const Stroke& stroke) {
    e.attr("stroke", stroke.colour).attr("stroke-width", stroke.width).attr_if("stroke-dasharray", stroke.dashes);
    return e.attr("fill", "none");
}

std::string circle_element(const ChartSide& s, const char* cls, const Circle& c, const std::optional<double>& db,
                           const Stroke& stroke) {
    const bool whole = c.radius <= DRAWN_WHOLE;
    draw::Element e("circle");
    e.attr("class", cls).attr("data-plane", s.plane).number("data-center-re", c.center.real());
    e.number("data-center-im", c.center.imag()).number("data-radius", c.radius);
    if (db) e.number("data-db", *db);
    e.px("cx", s.view.x(c.center.real())).px("cy", s.view.y(c.center.imag())).px("r", s.view.scale * c.radius);
    stroked(e, stroke).attr("clip-path", s.clip_url());
    if (!whole) e.attr("visibility", "hidden");
    std::string out = e.line();
    if (!whole) {
        const std::string arc = circle_arc_path(c, 1.05, s.view);
        if (!arc.empty()) {
            draw::Element path("path");
            path.attr("class", std::string(cls) + "-arc").attr("d", arc);
            out += stroked(path, stroke).attr("clip-path", s.clip_url()).line();
        }
    }
    return out;
}

// The level's value where its circle comes nearest the chart's centre.
std::string level_label(const ChartSide& s, const Level& l, const char* colour) {
    const Circle& c = *l.circle;
    const double d = std::abs(c.center);
    const Complex dir = d == 0 ? Complex(-1, 0) : c.center / d;
    const Complex at = dir * (d - c.radius);
    if (std::abs(at) > 0.9 || c.radius < 0.02) return "";
    draw::Element t = draw::text_at(s.view.x(at.real()), s.view.y(at.imag()) + 4);
    t.attr("font-size", "10").attr("text-anchor", "middle").attr("fill", colour);
    return t.attr("stroke", draw::palette::PAPER).attr("stroke-width", "3").attr("paint-order", "stroke").text(draw::fixed(l.db, 2));
}

std::string levels(const ChartSide& s, const char* cls, const std::vector<Level>& list, const Stroke& stroke) {
    std::string out;
    for (const Level& l : list) {
        if (!l.circle) continue;
        out += circle_element(s, cls, *l.circle, l.db, stroke);
        out += level_label(s, l, stroke.colour);
    }
    return out;
}

std::string point_element(const ChartSide& s, const char* name, const Complex& g, const char* colour) {
    draw::Element e("circle");
    e.attr("class", "point").attr("data-plane", s.plane).attr("data-name", name).number("data-re", g.real()).number("data-im", g.imag());
    e.px("cx", s.view.x(g.real())).px("cy", s.view.y(g.imag())).px("r", 4.5);
    return e.attr("fill", colour).attr("stroke", draw::palette::PAPER).attr("stroke-width", "1").line();
}

std::string unstable_region(const ChartSide& s, const Plane& p) {
    if (!p.stability) return "";
    draw::Element e("path");
    e.attr("class", "unstable").attr("data-plane", s.plane).attr("d", circle_region_path(*p.stability, p.inside_unstable, 1.02, s.view));
    e.attr("fill", draw::palette::UNSTABLE).attr("fill-opacity", "0.75").attr("fill-rule", "evenodd").attr("stroke", "none");
    return e.attr("clip-path", s.clip_url()).line();
}

std::string title(double x, const std::string& text) {
    return draw::text_at(x, 34).attr("font-size", "16").attr("font-weight", "bold").attr("text-anchor", "middle").text(text);
}

std::string side(const ChartSide& s, const Plane& p, const ChartAnalysis& a, bool source) {
    std::string out = unstable_region(s, p) + draw::smith_grid(s.view, s.clip);
    if (p.stability) out += circle_element(s, "stability", *p.stability, std::nullopt, STABILITY);
    out += levels(s, "gain", p.gain, GAIN);
    if (source) out += levels(s, "noise", a.noise, NOISE);
    if (source && a.gamma_opt) out += point_element(s, "gamma-opt", *a.gamma_opt, draw::palette::NOISE);
    if (p.match) out += point_element(s, "match", *p.match, draw::palette::MATCH);
    return out;
}

}  // namespace

std::string smith_chart_svg(const BandSource& source, const ChartRequest& request) {
    const ChartAnalysis a = analyse_chart(source, request);
    const ChartSide sides[2] = {{"source", {300, TOP, RADIUS}, "unit-source"}, {"load", {860, TOP, RADIUS}, "unit-load"}};
    std::string out = draw::header(WIDTH, HEIGHT) + draw::Element("defs").open();
    for (const ChartSide& s : sides)
        out += draw::Element("clipPath").attr("id", s.clip).wrap(draw::circle(s.view.x(0), s.view.y(0), RADIUS).str());
    out += draw::end_tag("defs");
    out += title(300, "Source plane: \u0393S (shaded: |\u0393out| > 1)");
    out += title(860, "Load plane: \u0393L (shaded: |\u0393in| > 1)");
    out += side(sides[0], a.source, a, true) + side(sides[1], a.load, a, false);
    return out + smith_chart_legend(a, request) + draw::footer();
}

}  // namespace kestrel::band
