#pragma once
// Small helpers for writing SVG text.
#include <string>

namespace draw {

// A drawing coordinate, to 0.01 of a pixel.
std::string px(double value);
// Text with &, <, > and quotes escaped for an attribute or element.
std::string escape(const std::string& text);
// <text x y ...>text</text> with the given extra attributes.
std::string text(double x, double y, const std::string& content, const std::string& attributes = "");
std::string header(double width, double height);

}  // namespace draw
