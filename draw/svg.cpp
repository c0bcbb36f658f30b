/*
 * Writes the basic pieces of an SVG picture: numbers, escaped text, a text element and the
 * document's opening. text and header format their numbers with px, and text passes its content
 * through escape, which walks the bytes and copies a multi-byte character whole by the length
 * utf8_length finds.
 */
#include "draw/svg.h"

#include <cmath>
#include <cstdio>

namespace draw {

std::string px(double value) {
    if (!std::isfinite(value)) value = 0;
    char buffer[48];
    // The point that %.2f writes stops the loop below, so 100.00 ends as 100 and 12.50 as 12.5.
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string out = buffer;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    // A small negative such as -0.001 prints as -0.00 and arrives here as -0.
    return out == "-0" ? "0" : out;
}

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t utf8_length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // A sequence cut off by the end of the text counts as none; this must be checked before the
    // bytes after the lead are read.
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    if (lead == 0xE0 && byte(i + 1) < 0xA0) return 0;  // overlong
    if (lead == 0xED && byte(i + 1) >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && byte(i + 1) < 0x90) return 0;  // overlong
    if (lead == 0xF4 && byte(i + 1) >= 0x90) return 0;  // beyond U+10FFFF
    return n;
}

}  // namespace

// A file name may hold any bytes; the picture must stay well-formed XML.
std::string escape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const std::size_t n = utf8_length(text, i);
            out += n ? text.substr(i, n) : "?";
            // The loop's own ++i takes the last byte, so a two-byte character adds 1 here.
            if (n) i += n - 1;
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += u < 0x20 && c != '\t' ? '?' : c;  // control bytes are not XML characters
        }
    }
    return out;
}

// `attributes` goes in as markup, so the caller must have escaped its values.
std::string text(double x, double y, const std::string& content, const std::string& attributes) {
    return "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\"" + (attributes.empty() ? "" : " " + attributes) + ">" +
           escape(content) + "</text>\n";
}

// Leaves the svg element open for the caller to close. The white rectangle comes first because
// later elements paint over earlier ones.
std::string header(double width, double height) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(width) +
           "\" height=\"" + px(height) + "\" viewBox=\"0 0 " + px(width) + " " + px(height) +
           "\" xml:space=\"preserve\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"13\">\n"
           "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
}

}  // namespace draw
