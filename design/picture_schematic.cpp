// The schematic of the finished amplifier: the input port, the parts in
// signal order (series parts in the line, shunt parts to ground), the
// transistor as a two-port box, the output port, and brackets naming the
// stages. Each part is a group that carries its reference, kind, value
// and connection. The parts are read from the amplifier's circuit
// (drawn_schematic), as the netlist is.
#include <algorithm>
#include <vector>

#include "design/line_texts.h"
#include "design/outputs.h"
#include "design/picture.h"
#include "draw/element.h"
#include "draw/palette.h"
#include "draw/svg.h"
#include "draw/text_extent.h"
#include "draw/symbols.h"
#include "numeric/shortest_text.h"

namespace design::picture {
namespace {

constexpr double LINE_DY = 60;                        // the signal line below the box's top
// Ground below the line: one part, two in a branch, three (a bias feed).
constexpr double GROUND_ONE = 96, GROUND_TWO = 150, GROUND_THREE = 204;
constexpr double LABEL_SIZE = 12, Q_SIZE = 10, LINE_HEIGHT = 14;
constexpr double PORT_RADIUS = 11, LEFT_ROOM = 30, LABEL_GAP = 16, SPLIT = 18;

enum class SlotKind { port_in, element, device, port_out };

struct Slot {
    SlotKind kind = SlotKind::element;
    const Element* element = nullptr;
    double left = 0, width = 0;
    double right() const { return left + width; }
    double centre() const { return left + width / 2; }
};

struct Layout {
    const Design& design;
    const BandInput& band;
    DrawnSchematic drawn;
    std::string device;
    double line = 0, ground = 0;
};

enum class Place { above, below, right };

std::string part_title(const Part& p) { return p.ref + " " + value_text(p.kind, p.value); }

std::optional<double> part_q(const Part& p, const DesignOptions& o) {
    if (p.esr == 0) return std::nullopt;
    return p.kind == Kind::L ? o.q_inductor : o.q_capacitor;
}

double label_width(const Part& p, const DesignOptions& o) {
    const auto q = part_q(p, o);
    // The reference is bold, wider than the font's regular advances say.
    const double title = draw::text_width(part_title(p), LABEL_SIZE) + 0.1 * draw::text_width(p.ref, LABEL_SIZE);
    return q ? std::max(title, draw::text_width("Q " + numeric::shortest_text(*q), Q_SIZE)) : title;
}

// The part's reference (bold) and value, and its Q under them for a part with loss.
std::string part_label(const Part& p, const DesignOptions& o, double x, double y, Place place) {
    const auto q = part_q(p, o);
    const int lines = q ? 2 : 1;
    double first = place == Place::above ? y - 4 - (lines - 1) * LINE_HEIGHT
                   : place == Place::below ? y + 10
                                           : y + 4 - (lines - 1) * LINE_HEIGHT / 2;
    const char* anchor = place == Place::right ? "start" : "middle";
    std::string ref = draw::Element("tspan").attr("font-weight", "bold").text(p.ref);
    ref.pop_back();  // no line break inside the text: the picture keeps its spaces
    std::string out = draw::text_at(x, first).attr("text-anchor", anchor).px("font-size", LABEL_SIZE)
                          .wrap(ref + " " + draw::escape(value_text(p.kind, p.value)));
    if (q)
        out += draw::text_at(x, first + LINE_HEIGHT).attr("text-anchor", anchor).px("font-size", Q_SIZE)
                   .attr("fill", draw::palette::GRID_LABEL).text("Q " + numeric::shortest_text(*q));
    return out;
}

draw::Symbol symbol_of(Kind kind) {
    return kind == Kind::R ? draw::Symbol::resistor : kind == Kind::L ? draw::Symbol::inductor : draw::Symbol::capacitor;
}

const char* stage_name(Stage stage) {
    switch (stage) {
    case Stage::input_network: return "input_network";
    case Stage::input_stabiliser: return "input_stabiliser";
    case Stage::input_feed: return "input_feed";
    case Stage::output_feed: return "output_feed";
    case Stage::output_stabiliser: return "output_stabiliser";
    case Stage::output_network: return "output_network";
    }
    return "";
}

// A part as a group: its symbol from (x0, y0) to (x1, y1) and its label.
std::string part_group(const Layout& l, const Element& e, const Part& p, double x0, double y0, double x1, double y1,
                       double lx, double ly, Place place) {
    static const char* const KINDS[] = {"R", "L", "C"};
    draw::Element g = draw::group("part");
    g.attr("data-ref", p.ref).attr("data-kind", KINDS[static_cast<int>(p.kind)]).number("data-value", p.value);
    g.attr("data-connection", e.connection == Connection::series ? "series" : "shunt").attr("data-stage", stage_name(e.stage));
    if (p.esr != 0) g.number("data-esr", p.esr);
    return g.open() + draw::two_terminal(symbol_of(p.kind), x0, y0, x1, y1) +
           part_label(p, l.design.options, lx, ly, place) + draw::group_end();
}

// A microstrip line: its reference (bold) and its width and length.
std::string line_title(const Line& line) { return line_label(line); }

double line_label_width(const Line& line) {
    return draw::text_width(line_title(line), LABEL_SIZE) + 0.1 * draw::text_width(line.ref, LABEL_SIZE);
}

// A line as a strip of board between its leads, from (x0, y0) to (x1, y1),
// with its label; a shorted stub's via to the ground below it.
std::string line_group(const Element& e, double x0, double y0, double x1, double y1, double lx, double ly, Place place) {
    const Line& line = *e.line;
    draw::Element g = draw::group("line");
    g.attr("data-ref", line.ref).attr("data-kind", line_kind_text(line)).number("data-width", line.width)
        .number("data-length", line.length);
    g.attr("data-connection", e.connection == Connection::series ? "series" : "shunt").attr("data-stage", stage_name(e.stage));
    const bool across = y0 == y1;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, half = draw::SYMBOL_LENGTH / 2, w = 8;
    std::string out = g.open();
    if (across) {
        out += draw::wire({x0, y0, cx - half, y0}) + draw::wire({cx + half, y0, x1, y0});
        out += draw::rect(cx - half, cy - w / 2, 2 * half, w).attr("fill", draw::palette::SCHEMATIC).line();
    } else {
        // A stub: the strip from the line down; open at its end, or on to ground through its via.
        const double end = y0 + 12 + 2 * half;
        out += draw::wire({x0, y0, x0, y0 + 12});
        out += draw::rect(x0 - w / 2, y0 + 12, w, 2 * half).attr("fill", draw::palette::SCHEMATIC).line();
        if (line.end == LineEnd::shorted) out += draw::wire({x0, end, x0, y1}) + draw::ground(x0, y1);
    }
    const char* anchor = place == Place::right ? "start" : "middle";
    std::string ref = draw::Element("tspan").attr("font-weight", "bold").text(line.ref);
    ref.pop_back();
    const std::string dims = line_title(line).substr(line.ref.size());
    out += draw::text_at(lx, place == Place::above ? ly - 4 : ly + 4).attr("text-anchor", anchor).px("font-size", LABEL_SIZE)
               .wrap(ref + draw::escape(dims));
    return out + draw::group_end();
}

double slot_width(const Layout& l, const Slot& s) {
    const DesignOptions& o = l.design.options;
    if (s.kind == SlotKind::port_in) return 100;
    if (s.kind == SlotKind::port_out) return 100;
    if (s.kind == SlotKind::device) {
        const double box = std::max(110.0, draw::text_width(l.device, 13) + 30) + 44;
        const std::optional<Part>& le = l.design.feedback.inductor;
        // Room for the feedback inductor's label right of the box's middle.
        return le ? std::max(box, 2 * (LABEL_GAP + label_width(*le, o) + 12)) : box;
    }
    const Element& e = *s.element;
    if (e.line) return e.connection == Connection::shunt ? LEFT_ROOM + LABEL_GAP + line_label_width(*e.line) + 18
                                                         : std::max(line_label_width(*e.line) + 18, 90.0);
    double w = label_width(e.parts[0], o);
    if (e.count == 2) w = e.branch == Branch::in_series && e.connection == Connection::series
                              ? w + label_width(e.parts[1], o) + 14
                              : std::max(w, label_width(e.parts[1], o));
    if (e.count == 3) w = std::max({w, label_width(e.parts[1], o), label_width(e.parts[2], o)});
    if (e.connection == Connection::shunt)
        return LEFT_ROOM + (e.count == 2 && e.branch == Branch::in_parallel ? 2 * SPLIT : 0) + LABEL_GAP + w + 18;
    return std::max(w + 18, e.count == 2 && e.branch == Branch::in_parallel ? 100.0 : 90.0);
}

std::string series_element(const Layout& l, const Element& e, const Slot& s) {
    const double y = l.line, top = y - draw::SYMBOL_HALF_WIDTH - 6, bottom = y + draw::SYMBOL_HALF_WIDTH + 4;
    if (e.line) return line_group(e, s.left, y, s.right(), y, s.centre(), top, Place::above);
    if (e.count == 1) return part_group(l, e, e.parts[0], s.left, y, s.right(), y, s.centre(), top, Place::above);
    if (e.branch == Branch::in_series) {
        const double mid = s.centre();
        return part_group(l, e, e.parts[0], s.left, y, mid, y, (s.left + mid) / 2, top, Place::above) +
               part_group(l, e, e.parts[1], mid, y, s.right(), y, (mid + s.right()) / 2, top, Place::above);
    }
    const double x0 = s.left + 12, x1 = s.right() - 12, up = y - SPLIT, down = y + SPLIT;
    std::string out = draw::wire({s.left, y, x0, y}) + draw::wire({x1, y, s.right(), y});
    out += draw::wire({x0, up, x0, down}) + draw::wire({x1, up, x1, down});
    out += draw::junction(x0, y) + draw::junction(x1, y);
    out += part_group(l, e, e.parts[0], x0, up, x1, up, s.centre(), up - draw::SYMBOL_HALF_WIDTH - 6, Place::above);
    return out + part_group(l, e, e.parts[1], x0, down, x1, down, s.centre(), bottom + SPLIT, Place::below);
}

std::string shunt_element(const Layout& l, const Element& e, const Slot& s) {
    const double x = s.left + LEFT_ROOM, y = l.line, g = l.ground, mid = (y + g) / 2;
    std::string out = draw::wire({s.left, y, s.right(), y}) + draw::junction(x, y);
    if (e.line) return out + line_group(e, x, y, x, g, x + LABEL_GAP, mid, Place::right);
    if (e.count == 1) {
        out += part_group(l, e, e.parts[0], x, y, x, g, x + LABEL_GAP, mid, Place::right);
    } else if (e.branch == Branch::in_series) {
        // The parts one above the other, each its share of the way to ground.
        const double step = (g - y) / e.count;
        for (int k = 0; k < e.count; ++k) {
            const double top = y + k * step;
            out += part_group(l, e, e.parts[static_cast<std::size_t>(k)], x, top, x, top + step, x + LABEL_GAP,
                              top + step / 2, Place::right);
        }
        // A feed's supply node, above its bypass, named as the netlist names it.
        if (e.count == 3 && (e.stage == Stage::input_feed || e.stage == Stage::output_feed))
            out += draw::text_at(x - 6, y + 2 * step + 4).attr("text-anchor", "end").px("font-size", Q_SIZE)
                       .attr("fill", draw::palette::GRID_LABEL).text(e.stage == Stage::input_feed ? "vb" : "vc");
    } else {
        const double xa = x, xb = x + 2 * SPLIT, top = y + 14, bottom = g - 14;
        out += draw::wire({x, y, x, top, xb, top}) + draw::wire({x, bottom, xb, bottom}) + draw::wire({x, bottom, x, g});
        out += part_group(l, e, e.parts[0], xa, top, xa, bottom, xb + LABEL_GAP, mid - 2, Place::above);
        out += part_group(l, e, e.parts[1], xb, top, xb, bottom, xb + LABEL_GAP, mid + 2, Place::below);
    }
    return out + draw::ground(x, g);
}

// The transistor's common terminal to ground: a wire, or the feedback
// inductor LE1 with its label to the right.
std::string common_lead(const Layout& l, double x, double from) {
    const std::optional<Part>& le = l.design.feedback.inductor;
    if (!le) return draw::wire({x, from, x, l.ground});
    draw::Element g = draw::group("part");
    g.attr("data-ref", le->ref).attr("data-kind", "L").number("data-value", le->value);
    g.attr("data-connection", "shunt").attr("data-stage", "feedback");
    if (le->esr != 0) g.number("data-esr", le->esr);
    return g.open() + draw::two_terminal(draw::Symbol::inductor, x, from, x, l.ground) +
           part_label(*le, l.design.options, x + LABEL_GAP, (from + l.ground) / 2, Place::right) + draw::group_end();
}

std::string device_box(const Layout& l, const Slot& s) {
    const double y = l.line, w = s.width - 44, left = s.centre() - w / 2, right = left + w;
    draw::Element g = draw::group("device");
    g.attr("data-ref", "X1").attr("data-name", l.device).attr("data-file", l.band.file);
    std::string out = g.open() + draw::wire({s.left, y, left, y}) + draw::wire({right, y, s.right(), y});
    out += draw::rect(left, y - 30, w, 60).attr("fill", draw::palette::PAPER).attr("stroke", draw::palette::SCHEMATIC)
               .attr("stroke-width", "1.6").line();
    out += common_lead(l, s.centre(), y + 30) + draw::ground(s.centre(), l.ground);
    out += draw::text_at(s.centre(), y - 36).attr("text-anchor", "middle").px("font-size", LABEL_SIZE)
               .attr("font-weight", "bold").text("X1");
    out += draw::text_at(s.centre(), y + 5).attr("text-anchor", "middle").text(l.device);
    for (const auto& [x, n] : {std::pair{left + 7, "1"}, std::pair{right - 7, "2"}})
        out += draw::text_at(x, y + 4).attr("text-anchor", "middle").attr("font-size", "9")
                   .attr("fill", draw::palette::GRID_LABEL).text(n);
    return out + draw::group_end();
}

std::string port(const Layout& l, const Slot& s) {
    const bool in = s.kind == SlotKind::port_in;
    const double x = in ? s.right() - 34 : s.left + 34, y = l.line, c = (l.line + l.ground) / 2;
    draw::Element g = draw::group("port");
    g.attr("data-name", in ? "in" : "out");
    std::string out = g.open() + draw::wire(in ? std::initializer_list<double>{s.right(), y, x, y, x, c - PORT_RADIUS}
                                                : std::initializer_list<double>{s.left, y, x, y, x, c - PORT_RADIUS});
    out += draw::port_circle(x, c, PORT_RADIUS, in ? "1" : "2");
    out += draw::wire({x, c + PORT_RADIUS, x, l.ground}) + draw::ground(x, l.ground);
    const double tx = in ? x - PORT_RADIUS - 6 : x + PORT_RADIUS + 6;
    const char* anchor = in ? "end" : "start";
    out += draw::text_at(tx, c - 3).attr("text-anchor", anchor).attr("font-weight", "bold").px("font-size", LABEL_SIZE)
               .text(in ? "IN" : "OUT");
    out += draw::text_at(tx, c + 12).attr("text-anchor", anchor).px("font-size", LABEL_SIZE).text("50 \u03a9");
    return out + draw::group_end();
}

std::vector<Slot> slots(const Layout& l) {
    const std::vector<Element>& elements = l.drawn.elements;
    std::vector<Slot> out{{SlotKind::port_in}};
    for (std::size_t i = 0; i <= elements.size(); ++i) {
        if (i == l.drawn.device_at) out.push_back({SlotKind::device});
        if (i < elements.size()) out.push_back({SlotKind::element, &elements[i]});
    }
    out.push_back({SlotKind::port_out});
    for (Slot& s : out) s.width = slot_width(l, s);
    return out;
}

// How far below the line ground lies: room for the longest shunt branch.
double ground_drop(const DrawnSchematic& drawn) {
    int most = 1;
    for (const Element& e : drawn.elements)
        if (e.connection == Connection::shunt) most = std::max(most, e.count);
    return most >= 3 ? GROUND_THREE : most == 2 ? GROUND_TWO : GROUND_ONE;
}

Layout layout_of(const Design& d, const BandInput& band, const Box& box) {
    DrawnSchematic drawn = drawn_schematic(d);
    const double line = box.top + LINE_DY, ground = line + ground_drop(drawn);
    return {d, band, std::move(drawn), device_name(band.file), line, ground};
}

const char* stage_title(Stage stage) {
    if (stage == Stage::input_feed || stage == Stage::output_feed) return "feed";
    return stage == Stage::input_network ? "input network" : stage == Stage::output_network ? "output network" : "stabiliser";
}

// A bracket under each run of slots of one stage, with its name.
std::string stage_brackets(const Layout& l, const std::vector<Slot>& all) {
    std::string out;
    const double y = l.ground + 28;
    for (std::size_t i = 0; i < all.size();) {
        if (all[i].kind != SlotKind::element) { ++i; continue; }
        std::size_t j = i;
        while (j + 1 < all.size() && all[j + 1].kind == SlotKind::element && all[j + 1].element->stage == all[i].element->stage) ++j;
        const double a = all[i].left + 6, b = all[j].right() - 6;
        draw::PathData d;
        d.move_to(a, y - 5);
        d.line_to(a, y);
        d.line_to(b, y);
        d.line_to(b, y - 5);
        out += draw::Element("path").attr("d", d.str()).attr("fill", "none").attr("stroke", draw::palette::GRID_LABEL).line();
        out += draw::text_at((a + b) / 2, y + 15).attr("text-anchor", "middle").attr("font-size", "11")
                   .attr("fill", draw::palette::GRID_LABEL).text(stage_title(all[i].element->stage));
        i = j + 1;
    }
    return out;
}

}  // namespace

double schematic_height(const Design& d) {
    return LINE_DY + ground_drop(drawn_schematic(d)) + 54;
}

double schematic_width(const Design& d, const BandInput& band) {
    const Layout l = layout_of(d, band, Box{});
    double w = 0;
    for (const Slot& s : slots(l)) w += s.width;
    return w;
}

std::string schematic_drawing(const Design& d, const BandInput& band, const Box& box) {
    const Layout l = layout_of(d, band, box);
    std::vector<Slot> all = slots(l);
    double total = 0;
    for (const Slot& s : all) total += s.width;
    double x = box.left + std::max(0.0, (box.right - box.left - total) / 2);
    for (Slot& s : all) s.left = x, x += s.width;
    std::string out = draw::group("schematic").open();
    for (const Slot& s : all) {
        if (s.kind == SlotKind::device) out += device_box(l, s);
        else if (s.kind != SlotKind::element) out += port(l, s);
        else if (s.element->connection == Connection::series) out += series_element(l, *s.element, s);
        else out += shunt_element(l, *s.element, s);
    }
    return out + stage_brackets(l, all) + draw::group_end();
}

}  // namespace design::picture
