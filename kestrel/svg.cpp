/*
 * Builds pieces of an SVG document as strings: the header opens the svg element and leaves it
 * open, so the caller appends the elements and the closing tag.
 */
#include "kestrel/svg.h"

#include <cmath>
#include <cstdio>

namespace kestrel::band::svg {

std::string px(double value) {
    if (!std::isfinite(value)) value = 0;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string out = buffer;
    while (out.back() == '0') out.pop_back();
    // Trailing zeros go first, then a bare point: 12.50 gives 12.5, 100.00 gives 100, and -0.001
    // prints as -0.00, shrinks to -0 and returns 0.
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // Without the cast, UTF-8 bytes from 0x80 up could be negative as char and turn into
            // '?'; a newline does become '?'.
            default:
                // Control bytes are not XML characters.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t') out += '?';
                else out += c;
        }
    }
    return out;
}

// Only the content is escaped; attributes go in verbatim, so they must already be well-formed XML.
std::string text(double x, double y, const std::string& content, const std::string& attributes) {
    return "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\"" + (attributes.empty() ? "" : " " + attributes) + ">" +
           escape(content) + "</text>\n";
}

std::string header(double width, double height) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(width) +
           "\" height=\"" + px(height) + "\" viewBox=\"0 0 " + px(width) + " " + px(height) +
           "\" xml:space=\"preserve\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"13\">\n"
           "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
}

}  // namespace kestrel::band::svg
