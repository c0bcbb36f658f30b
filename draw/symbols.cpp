/*
 * Draws schematic symbols as SVG elements. two_terminal centres a Frame between its two points and
 * hands it with the path to a body function, which goes on from where the pen stands and leaves it
 * at the body's end, so that the second lead can follow. The other symbols write their elements
 * directly, sharing the stroke's colour or width.
 */
#include "draw/symbols.h"

#include <cmath>
#include <numbers>

#include "draw/element.h"
#include "draw/palette.h"
#include "numeric/constants.h"

namespace draw {
namespace {

constexpr const char* STROKE_WIDTH = "1.6";

// Points along a lead: u along it from the body's start, v across it (to
// the left of the direction of travel).
struct Frame {
    double ox, oy;  // the body's start
    double dx, dy;  // unit vector along the lead
    double px(double u, double v) const { return ox + u * dx + v * dy; }
    // v is subtracted because SVG's y grows downwards: on a lead going right, a positive v points
    // up.
    double py(double u, double v) const { return oy + u * dy - v * dx; }
};

void resistor(PathData& d, const Frame& f) {
    // Six strokes of the zigzag between two short flats.
    constexpr double flat = 3, step = (SYMBOL_LENGTH - 2 * flat) / 6, v = 0.6 * SYMBOL_HALF_WIDTH;
    d.line_to(f.px(flat, 0), f.py(flat, 0));
    for (int k = 0; k < 6; ++k) {
        // The peaks lie mid-step, at u = 5.5, 10.5 ... 30.5, on alternating sides.
        const double u = flat + step * (k + 0.5), s = k % 2 == 0 ? v : -v;
        d.line_to(f.px(u, s), f.py(u, s));
    }
    d.line_to(f.px(SYMBOL_LENGTH - flat, 0), f.py(SYMBOL_LENGTH - flat, 0));
    d.line_to(f.px(SYMBOL_LENGTH, 0), f.py(SYMBOL_LENGTH, 0));
}

void inductor(PathData& d, const Frame& f) {
    // Four half turns, each a semicircle drawn by its chords.
    constexpr int turns = 4, chords = 10;
    constexpr double r = SYMBOL_LENGTH / turns / 2;
    for (int t = 0; t < turns; ++t)
        for (int k = 1; k <= chords; ++k) {
            // The angle runs from pi to 0, so each half turn goes forward along the lead, bulging
            // to the left. k starts at 1 because the pen already stands at the point for k = 0.
            const double a = numeric::PI_DOUBLE * (1 - static_cast<double>(k) / chords);
            const double u = r * (2 * t + 1) + r * std::cos(a), v = r * std::sin(a);
            d.line_to(f.px(u, v), f.py(u, v));
        }
}

void capacitor(PathData& d, const Frame& f) {
    // The plates stand at u = 15 and 21; move_to lifts the pen so that the gap between them stays
    // open.
    constexpr double gap = 6, a = (SYMBOL_LENGTH - gap) / 2, b = a + gap, w = SYMBOL_HALF_WIDTH;
    d.line_to(f.px(a, 0), f.py(a, 0));
    d.move_to(f.px(a, -w), f.py(a, -w));
    d.line_to(f.px(a, w), f.py(a, w));
    d.move_to(f.px(b, -w), f.py(b, -w));
    d.line_to(f.px(b, w), f.py(b, w));
    d.move_to(f.px(b, 0), f.py(b, 0));
    d.line_to(f.px(SYMBOL_LENGTH, 0), f.py(SYMBOL_LENGTH, 0));
}

Element& stroked(Element& e) {
    return e.attr("fill", "none").attr("stroke", palette::SCHEMATIC).attr("stroke-width", STROKE_WIDTH);
}

}  // namespace

std::string two_terminal(Symbol symbol, double x0, double y0, double x1, double y1) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    // The two points must differ, or this divides by zero.
    const double dx = (x1 - x0) / length, dy = (y1 - y0) / length;
    // A lead of 100 leaves 32 of wire on each side of the body. Below 36 this is negative and the
    // body reaches past both points.
    const double start = (length - SYMBOL_LENGTH) / 2;
    const Frame f{x0 + start * dx, y0 + start * dy, dx, dy};
    PathData d;
    d.move_to(x0, y0);
    d.line_to(f.ox, f.oy);
    if (symbol == Symbol::resistor) resistor(d, f);
    else if (symbol == Symbol::inductor) inductor(d, f);
    else capacitor(d, f);
    d.line_to(x1, y1);
    Element path("path");
    path.attr("d", d.str());
    return stroked(path).attr("stroke-linejoin", "round").line();
}

std::string wire(std::initializer_list<double> xy) {
    PointList points;
    // A last value without a partner is left out.
    for (auto p = xy.begin(); p != xy.end() && p + 1 != xy.end(); p += 2) points.add(*p, *(p + 1));
    Element e("polyline");
    e.attr("points", points.str());
    return stroked(e).line();
}

std::string ground(double x, double y) {
    PathData d;
    for (int k = 0; k < 3; ++k) {
        // Bars of half width 12, 8 and 4, 5 pixels apart, the widest at y.
        const double half = 12 - 4 * k, at = y + 5 * k;
        d.move_to(x - half, at);
        d.line_to(x + half, at);
    }
    Element e("path");
    e.attr("class", "ground").attr("d", d.str());
    return stroked(e).line();
}

std::string junction(double x, double y) { return circle(x, y, 3).attr("fill", palette::SCHEMATIC).line(); }

std::string port_circle(double cx, double cy, double r, const std::string& number) {
    // The fill covers what was drawn there earlier, so a wire that runs under the circle must be
    // written before it.
    Element c = circle(cx, cy, r);
    c.attr("fill", palette::PAPER).attr("stroke", palette::SCHEMATIC).attr("stroke-width", STROKE_WIDTH);
    std::string out = c.line();
    return out + text_at(cx, cy + 4.5).attr("text-anchor", "middle").attr("font-size", "12").text(number);
}

}  // namespace draw
