// Two Smith charts side by side, the source plane and the load plane, with
// every analysis circle as a circle element that carries its values.
#include <cmath>
#include <cstdio>

#include "numeric/shortest_text.h"
#include "band/smith_chart.h"
#include "band/smith_regions.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RADIUS = 230, WIDTH = 1160, HEIGHT = 780, TOP = 300;
// A circle larger than this (in reflection units) is drawn by its part near
// the chart: renderers lose their precision on huge radii.
constexpr double DRAWN_WHOLE = 20;

const char* const STABILITY = "stroke=\"#c00000\" stroke-width=\"2.5\" fill=\"none\"";
const char* const GAIN = "stroke=\"#1f4fbf\" stroke-width=\"1.8\" fill=\"none\"";
const char* const NOISE = "stroke=\"#138a36\" stroke-width=\"1.8\" stroke-dasharray=\"7 4\" fill=\"none\"";
const char* const SHADE = "fill=\"#f6b8b8\" fill-opacity=\"0.75\" fill-rule=\"evenodd\" stroke=\"none\"";

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::isfinite(value) ? value : 0);
    return buffer;
}

struct ChartSide {
    const char* plane;  // "source" or "load"
    ChartView view;
    std::string clip;   // the id of its unit-circle clip path
};

std::string gx(const ChartSide& s, double re) { return draw::px(s.view.cx + s.view.scale * re); }
std::string gy(const ChartSide& s, double im) { return draw::px(s.view.cy - s.view.scale * im); }

std::string grid(const ChartSide& s) {
    const std::string clip = " clip-path=\"url(#" + s.clip + ")\"";
    const std::string line = " stroke=\"#b0b0b0\" stroke-width=\"0.8\" fill=\"none\"";
    std::string out = "<g class=\"grid\">\n";
    out += "<circle cx=\"" + gx(s, 0) + "\" cy=\"" + gy(s, 0) + "\" r=\"" + draw::px(RADIUS) +
           "\" stroke=\"#404040\" stroke-width=\"1.5\" fill=\"none\"/>\n";
    out += "<line x1=\"" + gx(s, -1) + "\" y1=\"" + gy(s, 0) + "\" x2=\"" + gx(s, 1) + "\" y2=\"" + gy(s, 0) + "\"" + line + "/>\n";
    for (double r : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        out += "<circle cx=\"" + gx(s, r / (1 + r)) + "\" cy=\"" + gy(s, 0) + "\" r=\"" + draw::px(RADIUS / (1 + r)) +
               "\"" + line + clip + "/>\n";
        out += draw::text(s.view.cx + s.view.scale * (r - 1) / (r + 1) + 2, s.view.cy - 3, numeric::shortest_text(r),
                         "font-size=\"10\" fill=\"#707070\"");
    }
    for (double x : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        for (double sign : {1.0, -1.0}) {
            out += "<circle cx=\"" + gx(s, 1) + "\" cy=\"" + gy(s, sign / x) + "\" r=\"" + draw::px(RADIUS / x) + "\"" +
                   line + clip + "/>\n";
            // Where the arc meets the unit circle: z = jx.
            const Complex edge = (Complex(0, sign * x) - 1.0) / (Complex(0, sign * x) + 1.0);
            const Complex at = edge * 1.08;
            out += draw::text(s.view.cx + s.view.scale * at.real(), s.view.cy - s.view.scale * at.imag() + 4,
                             (sign > 0 ? "+j" : "-j") + numeric::shortest_text(x),
                             "font-size=\"10\" fill=\"#707070\" text-anchor=\"middle\"");
        }
    }
    return out + "</g>\n";
}

std::string circle_element(const ChartSide& s, const char* cls, const Circle& c, const std::string& extra,
                           const char* style) {
    const bool whole = c.radius <= DRAWN_WHOLE;
    std::string out = "<circle class=\"" + std::string(cls) + "\" data-plane=\"" + s.plane + "\" data-center-re=\"" +
                      numeric::shortest_text(c.center.real()) + "\" data-center-im=\"" + numeric::shortest_text(c.center.imag()) +
                      "\" data-radius=\"" + numeric::shortest_text(c.radius) + "\"" + extra + " cx=\"" + gx(s, c.center.real()) +
                      "\" cy=\"" + gy(s, c.center.imag()) + "\" r=\"" + draw::px(s.view.scale * c.radius) + "\" " + style +
                      " clip-path=\"url(#" + s.clip + ")\"" + (whole ? "" : " visibility=\"hidden\"") + "/>\n";
    if (!whole) {
        const std::string arc = circle_arc_path(c, 1.05, s.view);
        if (!arc.empty()) out += "<path class=\"" + std::string(cls) + "-arc\" d=\"" + arc + "\" " + style + " clip-path=\"url(#" + s.clip + ")\"/>\n";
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
    return draw::text(s.view.cx + s.view.scale * at.real(), s.view.cy - s.view.scale * at.imag() + 4, fixed(l.db, 2),
                     "font-size=\"10\" text-anchor=\"middle\" fill=\"" + std::string(colour) +
                         "\" stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"");
}

std::string levels(const ChartSide& s, const char* cls, const std::vector<Level>& list, const char* style,
                   const char* colour) {
    std::string out;
    for (const Level& l : list) {
        if (!l.circle) continue;
        out += circle_element(s, cls, *l.circle, " data-db=\"" + numeric::shortest_text(l.db) + "\"", style);
        out += level_label(s, l, colour);
    }
    return out;
}

std::string point_element(const ChartSide& s, const char* name, const Complex& g, const char* colour) {
    return "<circle class=\"point\" data-plane=\"" + std::string(s.plane) + "\" data-name=\"" + name + "\" data-re=\"" +
           numeric::shortest_text(g.real()) + "\" data-im=\"" + numeric::shortest_text(g.imag()) + "\" cx=\"" + gx(s, g.real()) + "\" cy=\"" +
           gy(s, g.imag()) + "\" r=\"4.5\" fill=\"" + colour + "\" stroke=\"white\" stroke-width=\"1\"/>\n";
}

std::string unstable_region(const ChartSide& s, const Plane& p) {
    if (!p.stability) return "";
    return "<path class=\"unstable\" data-plane=\"" + std::string(s.plane) + "\" d=\"" +
           circle_region_path(*p.stability, p.inside_unstable, 1.02, s.view) + "\" " + SHADE + " clip-path=\"url(#" +
           s.clip + ")\"/>\n";
}

}  // namespace

std::string smith_chart_legend(const ChartAnalysis& a, const ChartRequest& r);

std::string smith_chart_svg(const BandSource& source, const ChartRequest& request) {
    const ChartAnalysis a = analyse_chart(source, request);
    const ChartSide sides[2] = {{"source", {300, TOP, RADIUS}, "unit-source"}, {"load", {860, TOP, RADIUS}, "unit-load"}};
    std::string out = draw::header(WIDTH, HEIGHT) + "<defs>\n";
    for (const ChartSide& s : sides)
        out += "<clipPath id=\"" + s.clip + "\"><circle cx=\"" + gx(s, 0) + "\" cy=\"" + gy(s, 0) + "\" r=\"" +
               draw::px(RADIUS) + "\"/></clipPath>\n";
    out += "</defs>\n";
    out += draw::text(300, 34, "Source plane: \u0393S (shaded: |\u0393out| > 1)", "font-size=\"16\" font-weight=\"bold\" text-anchor=\"middle\"");
    out += draw::text(860, 34, "Load plane: \u0393L (shaded: |\u0393in| > 1)", "font-size=\"16\" font-weight=\"bold\" text-anchor=\"middle\"");
    const Plane* planes[2] = {&a.source, &a.load};
    for (int k = 0; k < 2; ++k) {
        const ChartSide& s = sides[k];
        const Plane& p = *planes[k];
        out += unstable_region(s, p) + grid(s);
        if (p.stability) out += circle_element(s, "stability", *p.stability, "", STABILITY);
        out += levels(s, "gain", p.gain, GAIN, "#1f4fbf");
        if (k == 0) out += levels(s, "noise", a.noise, NOISE, "#138a36");
        if (k == 0 && a.gamma_opt) out += point_element(s, "gamma-opt", *a.gamma_opt, "#138a36");
        if (p.match) out += point_element(s, "match", *p.match, "black");
    }
    return out + smith_chart_legend(a, request) + "</svg>\n";
}

}  // namespace kestrel::band
