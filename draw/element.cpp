/*
 * Builds an SVG element as one growing string: the constructor writes the bracket and tag,
 * attribute calls append to head_ and return the element so that they chain, and a const finisher
 * such as line() or wrap() closes a copy of it. Attributes must therefore come before the
 * finisher. PointList and PathData collect coordinates for a single attribute.
 */
#include "draw/element.h"

#include "draw/svg.h"
#include "numeric/shortest_text.h"

namespace draw {

Element::Element(std::string_view tag) : tag_(tag), head_("<") { head_ += tag; }

Element& Element::attr(std::string_view name, std::string_view value) {
    // Only the value is escaped; the name goes in as given. Nothing looks for an earlier attribute
    // of that name, and XML allows a name just once per element.
    head_.append(" ").append(name).append("=\"").append(escape(value)).append("\"");
    return *this;
}

Element& Element::px(std::string_view name, double value) {
    // The qualifier is needed: inside the class a plain px would find this member.
    head_.append(" ").append(name).append("=\"").append(draw::px(value)).append("\"");
    return *this;
}

Element& Element::number(std::string_view name, double value) {
    head_.append(" ").append(name).append("=\"");
    numeric::append_shortest(head_, value);
    head_ += '"';
    return *this;
}

Element& Element::attr_if(std::string_view name, std::string_view value) {
    return value.empty() ? *this : attr(name, value);
}

std::string Element::str() const { return head_ + "/>"; }
std::string Element::line() const { return head_ + "/>\n"; }
std::string Element::open() const { return head_ + ">\n"; }

std::string Element::wrap(std::string_view content) const {
    std::string out = head_ + ">";
    out.append(content).append("</").append(tag_).append(">\n");
    return out;
}

// Content that is already markup belongs in wrap; here its ampersands would be escaped a second
// time.
std::string Element::text(std::string_view content) const { return wrap(escape(content)); }

Element line(double x1, double y1, double x2, double y2) {
    Element e("line");
    e.px("x1", x1).px("y1", y1).px("x2", x2).px("y2", y2);
    return e;
}

Element rect(double x, double y, double width, double height) {
    Element e("rect");
    e.px("x", x).px("y", y).px("width", width).px("height", height);
    return e;
}

Element circle(double cx, double cy, double r) {
    Element e("circle");
    e.px("cx", cx).px("cy", cy).px("r", r);
    return e;
}

Element text_at(double x, double y) {
    Element e("text");
    e.px("x", x).px("y", y);
    return e;
}

Element group(std::string_view cls) {
    Element e("g");
    e.attr("class", cls);
    return e;
}

void PointList::add(double x, double y) { text_.append(draw::px(x)).append(",").append(draw::px(y)).append(" "); }

// M with 1.5 and 2 gives "M1.5 2 "; the trailing space parts it from the next command.
void PathData::point(char command, double x, double y) {
    text_ += command;
    text_.append(draw::px(x)).append(" ").append(draw::px(y)).append(" ");
}

void PathData::move_to(double x, double y) { point('M', x, y); }
void PathData::line_to(double x, double y) { point('L', x, y); }

}  // namespace draw
