// One Smith-chart plane: the shading, the grid, the circles, the markers,
// and the labels placed apart from each other and from everything drawn.
#include "band/smith_chart_plane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "band/smith_chart_labels.h"
#include "band/smith_regions.h"
#include "draw/element.h"
#include "draw/palette.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

// A circle larger than this (in reflection units) is drawn by its part near
// the chart: renderers lose their precision on huge radii.
constexpr double DRAWN_WHOLE = 20;
constexpr double LABEL_SIZE = 10;
// Clearance in pixels beyond which a label's place is as good as any: the
// earliest such candidate is taken.
constexpr double ENOUGH = 8;
// A label off its circle, with a leader, must be this much clearer than one on it.
constexpr double LEADER_PENALTY = 4;
// The markers' sizes in pixels: a dot's radius, half a square's side.
constexpr double DOT = 4.5, SQUARE = 5;

std::string clip_url(const PlaneDrawing& p) { return "url(#" + p.clip_id + ")"; }

draw::Element& stroked(draw::Element& e, const Stroke& stroke) {
    e.attr("stroke", stroke.colour).attr("stroke-width", stroke.width).attr_if("stroke-dasharray", stroke.dashes);
    return e.attr("fill", "none");
}

std::string circle_element(const PlaneDrawing& p, const PlaneCircle& pc) {
    const Circle& c = pc.circle;
    const draw::ChartView& v = p.view;
    const bool whole = c.radius <= DRAWN_WHOLE;
    draw::Element e("circle");
    e.attr("class", pc.cls).attr("data-plane", p.plane).number("data-center-re", c.center.real());
    e.number("data-center-im", c.center.imag()).number("data-radius", c.radius);
    if (pc.db) e.number("data-db", *pc.db);
    e.px("cx", v.x(c.center.real())).px("cy", v.y(c.center.imag())).px("r", v.scale * c.radius);
    stroked(e, pc.stroke).attr("clip-path", clip_url(p));
    if (!whole) e.attr("visibility", "hidden");
    std::string out = e.line();
    if (!whole) {
        const std::string arc = circle_arc_path(c, 1.05, v);
        if (!arc.empty()) {
            draw::Element path("path");
            path.attr("class", pc.cls + "-arc").attr("d", arc);
            out += stroked(path, pc.stroke).attr("clip-path", clip_url(p)).line();
        }
    }
    return out;
}

std::string unstable_region(const PlaneDrawing& p) {
    draw::Element e("path");
    e.attr("class", "unstable").attr("data-plane", p.plane);
    e.attr("d", circle_region_path(p.unstable->circle, p.unstable->inside, 1.02, p.view));
    e.attr("fill", draw::palette::UNSTABLE).attr("fill-opacity", "0.75").attr("fill-rule", "evenodd").attr("stroke", "none");
    return e.attr("clip-path", clip_url(p)).line();
}

// A square, and its diagonals when the termination is unstable.
std::string square_path(double x, double y, bool crossed) {
    const double h = SQUARE;
    draw::PathData d;
    d.move_to(x - h, y - h), d.line_to(x + h, y - h), d.line_to(x + h, y + h), d.line_to(x - h, y + h), d.close();
    if (crossed) d.move_to(x - h, y - h), d.line_to(x + h, y + h), d.move_to(x + h, y - h), d.line_to(x - h, y + h);
    return d.str();
}

std::string mark_element(const PlaneDrawing& p, const PlaneMark& m) {
    const double x = p.view.x(m.gamma.real()), y = p.view.y(m.gamma.imag());
    draw::Element e(m.chosen ? "path" : "circle");
    e.attr("class", "point").attr("data-plane", p.plane).attr("data-name", m.name);
    e.number("data-re", m.gamma.real()).number("data-im", m.gamma.imag());
    e.number("data-gamma-re", m.gamma.real()).number("data-gamma-im", m.gamma.imag());
    for (const auto& [name, value] : m.numbers) e.number("data-" + name, value);
    if (m.unstable) e.attr("data-unstable", "1");
    if (m.chosen) e.attr("d", square_path(x, y, m.unstable));
    else e.px("cx", x).px("cy", y).px("r", DOT);
    // Unstable: hollow, so that the shading shows through, and crossed.
    if (m.unstable) e.attr("fill", draw::palette::PAPER).attr("stroke", m.colour).attr("stroke-width", "2");
    else e.attr("fill", m.colour).attr("stroke", draw::palette::PAPER).attr("stroke-width", "1");
    std::string out = e.line();
    if (m.unstable && !m.chosen) {
        const double h = DOT * 0.7;
        draw::PathData d;
        d.move_to(x - h, y - h), d.line_to(x + h, y + h), d.move_to(x + h, y - h), d.line_to(x - h, y + h);
        out += draw::Element("path").attr("class", "point-cross").attr("d", d.str()).attr("stroke", m.colour).attr("stroke-width", "1.5").line();
    }
    return out;
}

// How far a marker reaches from its point, with its edge.
double mark_reach(const PlaneMark& m) { return (m.chosen ? SQUARE * std::sqrt(2.0) : DOT) + 1; }

// A label and where it went.
struct Placed {
    std::string text;
    const char* colour;
    draw::TextBox box;
    std::optional<PixelSegment> leader;
    const PlaneCircle* circle;  // the circle it names, or
    const PlaneMark* mark;      // the marker it names
};

draw::TextBox offsets(const std::string& text) { return draw::text_box(text, 0, 0, LABEL_SIZE, draw::Anchor::middle); }

LabelField field_of(const PlaneDrawing& p) {
    const draw::ChartView& v = p.view;
    LabelField f{{v.cx, v.cy, v.scale}, {}, {}, {}, {}};
    for (const draw::GridNumber& n : draw::smith_grid_numbers(v)) f.boxes.push_back(n.box());
    for (const PlaneCircle& c : p.circles) {
        // Half the stroke, and the halo a label needs around it.
        const double half = std::atof(c.stroke.width) / 2 + 1;
        f.rings.push_back({v.x(c.circle.center.real()), v.y(c.circle.center.imag()), v.scale * c.circle.radius, half});
    }
    for (const PlaneMark& m : p.marks) f.discs.push_back({v.x(m.gamma.real()), v.y(m.gamma.imag()), mark_reach(m)});
    return f;
}

// On the circle, nearest the chart's centre first, then off it with a
// leader where circles crowd; beside a circle too small to carry it.
std::vector<Candidate> circle_candidates(const PlaneDrawing& p, const Circle& c, const draw::TextBox& size) {
    const draw::ChartView& v = p.view;
    const double w = size.width(), h = size.height();
    const PixelRing ring{v.x(c.center.real()), v.y(c.center.imag()), v.scale * c.radius, 0};
    if (ring.r < 0.6 * std::hypot(w, h)) return boxes_around({ring.x, ring.y, ring.r}, w, h, 2);
    std::vector<Complex> points = circle_points(c, 1.0, 3 / v.scale);
    std::stable_sort(points.begin(), points.end(), [](const Complex& a, const Complex& b) { return std::abs(a) < std::abs(b); });
    std::vector<Candidate> out;
    for (const Complex& g : points) out.push_back({box_at(v.x(g.real()), v.y(g.imag()), w, h), 0, std::nullopt});
    for (std::size_t k = 0; k < points.size(); k += 2)
        boxes_off(out, ring, v.x(points[k].real()), v.y(points[k].imag()), w, h, LEADER_PENALTY);
    return out;
}

void place(LabelField& f, std::vector<Placed>& placed, Placed label, const std::vector<Candidate>& candidates, int own) {
    const auto best = best_place(f, candidates, own, ENOUGH);
    if (!best) return;
    label.box = best->box;
    label.leader = best->leader;
    f.boxes.push_back(best->box);
    if (best->leader) f.leaders.push_back(*best->leader);
    placed.push_back(label);
}

// The markers' tags first (each has only the places around its marker),
// then the circles' labels, those with the least of their line on the chart first.
std::vector<Placed> placed_labels(const PlaneDrawing& p) {
    LabelField f = field_of(p);
    std::vector<Placed> out;
    for (const PlaneMark& m : p.marks) {
        if (m.tag.empty()) continue;
        const draw::TextBox size = offsets(m.tag);
        const PixelDisc at{p.view.x(m.gamma.real()), p.view.y(m.gamma.imag()), mark_reach(m)};
        place(f, out, {m.tag, m.colour, {}, std::nullopt, nullptr, &m}, boxes_around(at, size.width(), size.height(), 2), -1);
    }
    std::vector<std::pair<std::size_t, std::size_t>> order;  // visible points, index
    for (std::size_t k = 0; k < p.circles.size(); ++k)
        if (!p.circles[k].label.empty()) order.push_back({circle_points(p.circles[k].circle, 1.0, 3 / p.view.scale).size(), k});
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [visible, k] : order) {
        const PlaneCircle& c = p.circles[k];
        place(f, out, {c.label, c.stroke.colour, {}, std::nullopt, &c, nullptr}, circle_candidates(p, c.circle, offsets(c.label)),
              static_cast<int>(k));
    }
    return out;
}

// What the label names, as the attributes of its text and its leader.
draw::Element& names(draw::Element& e, const PlaneDrawing& p, const Placed& l, const char* cls) {
    e.attr("class", cls).attr("data-plane", p.plane);
    if (l.circle) e.attr("data-for", l.circle->cls);
    if (l.circle && l.circle->db) e.number("data-db", *l.circle->db);
    if (l.mark) e.attr("data-for", "point").attr("data-name", l.mark->name);
    return e;
}

std::string label_element(const PlaneDrawing& p, const Placed& l) {
    std::string out;
    if (l.leader) {
        draw::Element line = draw::line(l.leader->x0, l.leader->y0, l.leader->x1, l.leader->y1);
        out += names(line, p, l, "leader").attr("stroke", l.colour).attr("stroke-width", "0.8").line();
    }
    // A ground of paper under the text: the lines it sits on stop short of it.
    const draw::TextBox& b = l.box;
    draw::Element ground = draw::rect(b.left - 1, b.top - 1, b.width() + 2, b.height() + 2);
    out += names(ground, p, l, "label-ground").attr("fill", draw::palette::PAPER).line();
    const double baseline = l.box.top - offsets(l.text).top;
    draw::Element t = draw::text_at((l.box.left + l.box.right) / 2, baseline);
    names(t, p, l, "label").px("font-size", LABEL_SIZE).attr("text-anchor", "middle").attr("fill", l.colour);
    return out + t.attr("stroke", draw::palette::PAPER).attr("stroke-width", "3").attr("paint-order", "stroke").text(l.text);
}

}  // namespace

std::string smith_plane_svg(const PlaneDrawing& p) {
    const draw::ChartView& v = p.view;
    draw::Element g = draw::group("plane");
    std::string out = g.attr("data-plane", p.plane).open() + draw::Element("defs").open();
    out += draw::Element("clipPath").attr("id", p.clip_id).wrap(draw::circle(v.x(0), v.y(0), v.scale).str());
    out += draw::end_tag("defs");
    if (p.unstable) out += unstable_region(p);
    out += draw::smith_grid(v, p.clip_id);
    for (const PlaneCircle& c : p.circles) out += circle_element(p, c);
    for (const PlaneMark& m : p.marks) out += mark_element(p, m);
    for (const Placed& l : placed_labels(p)) out += label_element(p, l);
    return out + draw::group_end();
}

}  // namespace kestrel::band
