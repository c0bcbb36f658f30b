#pragma once
// The text of SVG documents: numbers, escaped text, the document's frame.
#include <string>
#include <string_view>

namespace draw {

// A drawing coordinate, to 0.01 of a pixel.
std::string px(double value);
// A value with `decimals` places, for labels ("12.30"); 0 for one that is not finite.
std::string fixed(double value, int decimals);
// Any bytes as XML character data or an attribute value: &, <, > and
// quotes escaped, and what XML cannot hold (bytes that are not UTF-8,
// control characters other than tab, line feed and carriage return,
// U+FFFE, U+FFFF) replaced by U+FFFD.
std::string escape(std::string_view text);
// The XML declaration, the <svg> element opened and a white page.
std::string header(double width, double height);
inline std::string footer() { return "</svg>\n"; }

}  // namespace draw
