#pragma once
// An SVG element written as text, its attributes in the order given: the
// one way the pictures write their elements.
//     draw::line(x1, y1, x2, y2).attr("stroke", draw::palette::FRAME).line()
// gives <line x1=".." y1=".." x2=".." y2=".." stroke="#404040"/> and a newline.
#include <string>
#include <string_view>

namespace draw {

class Element {
public:
    explicit Element(std::string_view tag);
    // A text value, escaped for XML.
    Element& attr(std::string_view name, std::string_view value);
    // A drawing coordinate or length, to 0.01 of a pixel.
    Element& px(std::string_view name, double value);
    // A value for scripts: the shortest text that reads back to the double.
    Element& number(std::string_view name, double value);
    // Only when `value` is not empty (an optional dash pattern, say).
    Element& attr_if(std::string_view name, std::string_view value);

    std::string str() const;   // <tag .../>
    std::string line() const;  // <tag .../> and a newline
    std::string open() const;  // <tag ...> and a newline
    // <tag ...>content</tag> and a newline; `content` is markup, as given.
    std::string wrap(std::string_view content) const;
    // The same with `content` text, escaped.
    std::string text(std::string_view content) const;

private:
    std::string tag_, head_;
};

Element line(double x1, double y1, double x2, double y2);
Element rect(double x, double y, double width, double height);
Element circle(double cx, double cy, double r);
// <text x y ...>, to be finished by .text(content).
Element text_at(double x, double y);
// <g class="...">
Element group(std::string_view cls);
// The end of an element written with open(): </tag> and a newline.
inline std::string end_tag(std::string_view tag) { return "</" + std::string(tag) + ">\n"; }
inline std::string group_end() { return end_tag("g"); }

// The points attribute of a polyline: "x,y x,y ".
class PointList {
public:
    void add(double x, double y);
    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }

private:
    std::string text_;
};

// Path data: "M x y L x y ... Z ".
class PathData {
public:
    void move_to(double x, double y);
    void line_to(double x, double y);
    void close() { text_ += "Z "; }
    void append(const PathData& other) { text_ += other.text_; }
    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }

private:
    void point(char command, double x, double y);
    std::string text_;
};

}  // namespace draw
