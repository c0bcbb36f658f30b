/*
 * Draws the Smith chart's grid as one SVG group: rim, real axis, then the circles of constant
 * resistance and reactance, each followed by its number. smith_grid_numbers lists the numbers with
 * their places and smith_grid takes them one after another, so both must go through VALUES and the
 * signs in the same order.
 */
#include "draw/smith_grid.h"

#include "draw/element.h"
#include "draw/palette.h"
#include "numeric/shortest_text.h"

namespace draw {
namespace {

using Complex = std::complex<double>;

constexpr double VALUES[] = {0.2, 0.5, 1.0, 2.0, 5.0};

Element& grid_line(Element& e, const std::string& clip) {
    e.attr("stroke", palette::CHART_GRID).attr("stroke-width", "0.8").attr("fill", "none");
    if (!clip.empty()) e.attr("clip-path", clip);
    return e;
}

std::string label(const GridNumber& n) {
    Element t = text_at(n.x, n.y);
    t.attr("font-size", "10").attr("fill", palette::GRID_LABEL);
    if (n.anchor == Anchor::middle) t.attr("text-anchor", "middle");
    return t.text(n.text);
}

}  // namespace

std::vector<GridNumber> smith_grid_numbers(const ChartView& v) {
    std::vector<GridNumber> out;
    // The circle's left crossing of the real axis is at (r - 1) / (r + 1), -0.67 for r = 0.2; the
    // number starts just right of it and above the axis.
    for (double r : VALUES) out.push_back({v.cx + v.scale * (r - 1) / (r + 1) + 2, v.cy - 3, numeric::shortest_text(r), Anchor::start});
    for (double x : VALUES) {
        for (double sign : {1.0, -1.0}) {
            // Where the arc meets the unit circle: z = jx.
            const Complex edge = (Complex(0, sign * x) - 1.0) / (Complex(0, sign * x) + 1.0);
            // For x = 1 and a positive sign the edge is j, the top of the rim; 1.08 moves the
            // number just outside it.
            const Complex at = edge * 1.08;
            out.push_back({v.x(at.real()), v.y(at.imag()) + 4, (sign > 0 ? "+j" : "-j") + numeric::shortest_text(x), Anchor::middle});
        }
    }
    return out;
}

std::string smith_grid(const ChartView& v, std::string_view clip_id) {
    // Only refers to the clip path by its id; the picture has to define it.
    const std::string clip = "url(#" + std::string(clip_id) + ")";
    std::string out = group("grid").open();
    out += circle(v.x(0), v.y(0), v.scale).attr("stroke", palette::FRAME).attr("stroke-width", "1.5").attr("fill", "none").line();
    Element axis = line(v.x(-1), v.y(0), v.x(1), v.y(0));
    out += grid_line(axis, "").line();
    const std::vector<GridNumber> numbers = smith_grid_numbers(v);
    std::size_t n = 0;
    for (double r : VALUES) {
        // r = 1 gives centre 0.5 and radius 0.5; each of these circles touches the rim at 1.
        Element c = circle(v.x(r / (1 + r)), v.y(0), v.scale / (1 + r));
        out += grid_line(c, clip).line() + label(numbers[n++]);
    }
    for (double x : VALUES) {
        for (double sign : {1.0, -1.0}) {
            // The radius is 1/x, 5 for x = 0.2, so the circle runs far past the rim and the clip
            // keeps just the arc inside.
            Element c = circle(v.x(1), v.y(sign / x), v.scale / x);
            out += grid_line(c, clip).line() + label(numbers[n++]);
        }
    }
    return out + group_end();
}

}  // namespace draw
