#include "draw/svg.h"

#include <cmath>
#include <cstdio>

#include "draw/element.h"
#include "draw/palette.h"

namespace draw {

std::string px(double value) {
    if (!std::isfinite(value)) value = 0;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string out = buffer;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::isfinite(value) ? value : 0);
    return buffer;
}

std::string header(double width, double height) {
    Element svg("svg");
    svg.attr("xmlns", "http://www.w3.org/2000/svg").px("width", width).px("height", height);
    svg.attr("viewBox", "0 0 " + px(width) + " " + px(height)).attr("xml:space", "preserve");
    svg.attr("font-family", "DejaVu Sans, Arial, sans-serif").px("font-size", 13);
    Element page("rect");
    page.attr("width", "100%").attr("height", "100%").attr("fill", palette::PAPER);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + svg.open() + page.line();
}

}  // namespace draw
