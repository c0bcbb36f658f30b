/*
 * Draws a plot panel as SVG text: panel_frame writes the box, grid lines and value numbers,
 * frequency_labels the numbers and title of the frequency axis. Both place things by the ticks and
 * pixels of the Axis they get, so numbers and grid lines meet when both calls get the same x axis.
 */
#include "draw/plot_frame.h"

#include "draw/element.h"
#include "draw/frequency_text.h"
#include "draw/palette.h"
#include "draw/svg.h"
#include "numeric/shortest_text.h"

namespace draw {

std::string panel_frame(const PlotBox& b, const Axis& x, const Axis& y, std::string_view title) {
    std::string out = rect(b.left, b.top, b.right - b.left, b.bottom - b.top).attr("fill", "none").attr("stroke", palette::FRAME).line();
    for (double t : y.ticks()) {
        const double py = y.pixel(t);
        out += line(b.left, py, b.right, py).attr("stroke", palette::PLOT_GRID).line();
        // The text ends 6 pixels left of the box; the 4 lowers its baseline so that the digits sit
        // about level with the line.
        out += text_at(b.left - 6, py + 4).attr("text-anchor", "end").attr("font-size", "11").text(numeric::shortest_text(t));
    }
    for (double t : x.ticks()) {
        const double px = x.pixel(t);
        out += line(px, b.top, px, b.bottom).attr("stroke", palette::PLOT_GRID).line();
    }
    const double middle = (b.top + b.bottom) / 2;
    // Turned about its own anchor point, so the title stays centred on the panel's height.
    out += text_at(24, middle).attr("text-anchor", "middle").attr("transform", "rotate(-90 24 " + draw::px(middle) + ")").text(title);
    return out;
}

std::string frequency_labels(const PlotBox& b, const Axis& x, double baseline, const DisplayUnit& unit) {
    std::string out;
    // Ticks are printed as they stand, so x must already be in `unit`, which serves only the
    // title.
    for (double t : x.ticks())
        out += text_at(x.pixel(t), baseline).attr("text-anchor", "middle").attr("font-size", "11").text(frequency_digits(t));
    const std::string title = "Frequency (" + std::string(unit.name) + (x.logarithmic ? ", logarithmic)" : ")");
    out += text_at((b.left + b.right) / 2, baseline + 22).attr("text-anchor", "middle").text(title);
    return out;
}

}  // namespace draw
