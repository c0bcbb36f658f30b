#include "band/band_plot_parts.h"

#include <algorithm>
#include <cmath>

#include "draw/element.h"
#include "draw/frequency_text.h"
#include "draw/palette.h"
#include "draw/plot_axis.h"
#include "draw/plot_frame.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

constexpr double WIDTH = 1000, HEIGHT = 770, LEFT = PLOT_LEFT, RIGHT = PLOT_RIGHT;
constexpr double GAIN_TOP = 60, GAIN_BOTTOM = 380, MU_TOP = 420, MU_BOTTOM = 620;

struct Panel {
    const char* id;
    draw::Axis y;
    draw::PlotBox box;
    std::string clip() const { return "url(#" + std::string(id) + ")"; }
};

draw::Axis panel_axis(const PlotData& d, bool gain, double top, double bottom) {
    double lo = gain ? INFINITY : 1, hi = gain ? -INFINITY : 1;
    for (const Series& s : d.series)
        if (s.style.gain_panel == gain)
            for (const auto& run : s.runs)
                for (const TracePoint& p : run) lo = std::min(lo, p.value), hi = std::max(hi, p.value);
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
    // A little room, so that no line runs along the frame.
    const double margin = 0.04 * (hi - lo);
    return draw::value_axis(lo - margin, hi + margin, bottom, top);
}

Panel panel(const PlotData& d, const char* id, bool gain, double top, double bottom) {
    return {id, panel_axis(d, gain, top, bottom), {LEFT, RIGHT, top, bottom}};
}

std::string unstable_spans(const PlotData& d, const Panel& p) {
    std::string out;
    for (const UnstableSpan& u : d.unstable) {
        double x0 = d.x.pixel(u.from_f), x1 = d.x.pixel(u.to_f);
        if (x1 - x0 < 3) x0 -= 1.5, x1 += 1.5;  // one point still shows
        draw::Element span("rect");
        span.attr("class", "unstable").number("data-from-hz", u.from_hz).number("data-to-hz", u.to_hz);
        span.px("x", x0).px("y", p.box.top).px("width", x1 - x0).px("height", p.box.bottom - p.box.top);
        out += span.attr("fill", draw::palette::UNSTABLE).attr("fill-opacity", "0.6").attr("clip-path", p.clip()).line();
    }
    return out;
}

std::string polylines(const PlotData& d, const Series& s, const Panel& p) {
    std::string out;
    for (const auto& run : s.runs) {
        draw::PointList points;
        for (const TracePoint& t : run) points.add(d.x.pixel(t.f), p.y.pixel(t.value));
        if (run.size() == 1) points.add(d.x.pixel(run[0].f), p.y.pixel(run[0].value));  // a lone point: a dot by its round cap
        draw::Element line("polyline");
        line.attr("data-series", s.style.name).attr("points", points.str()).attr("fill", "none").attr("stroke", s.style.colour);
        line.attr("stroke-width", "1.8").attr("stroke-linecap", "round").attr("stroke-linejoin", "round");
        out += line.attr_if("stroke-dasharray", s.style.dashes).attr("clip-path", p.clip()).line();
    }
    return out;
}

std::string legend(const PlotData& d) {
    std::string out = draw::group("legend").open();
    double x = LEFT, y = 700;
    auto item = [&](const std::string& mark, const std::string& label) {
        out += mark + draw::text_at(x + 32, y).text(label);
        // A grid of five columns keeps the labels apart.
        x += (RIGHT - LEFT) / 5;
        if (x > RIGHT - 100) x = LEFT, y += 22;
    };
    for (const Series& s : d.series) {
        draw::Element swatch = draw::line(x, y - 4, x + 26, y - 4);
        swatch.attr("stroke", s.style.colour).attr("stroke-width", "2").attr_if("stroke-dasharray", s.style.dashes);
        item(swatch.line(), s.style.label);
    }
    item(draw::line(x, y - 4, x + 26, y - 4).attr("stroke", draw::palette::REFERENCE).attr("stroke-dasharray", "2 3").line(),
         "\u03bc = 1");
    item(draw::rect(x, y - 11, 26, 12).attr("fill", draw::palette::UNSTABLE).line(), "not unconditionally stable");
    return out + draw::group_end();
}

std::string clip_paths(const Panel (&panels)[2]) {
    std::string out = draw::Element("defs").open();
    for (const Panel& p : panels) {
        const draw::PlotBox& b = p.box;
        const std::string box = draw::rect(b.left, b.top, b.right - b.left, b.bottom - b.top).str();
        out += draw::Element("clipPath").attr("id", p.id).wrap(box);
    }
    return out + draw::end_tag("defs");
}

}  // namespace

draw::Axis frequency_axis(double first_hz, double last_hz, const draw::DisplayUnit& unit) {
    const double lo = first_hz / unit.hz, hi = last_hz / unit.hz;
    return draw::Axis{lo, hi, LEFT, RIGHT, lo > 0 && hi / lo > 100};
}

std::string draw_band_plot(const PlotData& d) {
    const draw::Axis& x = d.x;
    const Panel panels[2] = {panel(d, "panel-gain", true, GAIN_TOP, GAIN_BOTTOM), panel(d, "panel-mu", false, MU_TOP, MU_BOTTOM)};
    std::string out = draw::header(WIDTH, HEIGHT) + clip_paths(panels);
    out += draw::text_at(LEFT, 34).attr("font-size", "16").attr("font-weight", "bold").text(d.file + ": gains and stability");
    for (int k = 0; k < 2; ++k) {
        const Panel& p = panels[k];
        out += unstable_spans(d, p) + draw::panel_frame(p.box, x, p.y, k == 0 ? "Gain (dB)" : "\u03bc, \u03bc\u2032");
        if (k == 1) {
            const double y1 = p.y.pixel(1);
            out += draw::line(LEFT, y1, RIGHT, y1).attr("stroke", draw::palette::REFERENCE).attr("stroke-dasharray", "2 3").line();
        }
        for (const Series& s : d.series)
            if (s.style.gain_panel == (k == 0)) out += polylines(d, s, p);
    }
    return out + draw::frequency_labels(panels[1].box, x, MU_BOTTOM + 16, d.unit) + legend(d) + draw::footer();
}

}  // namespace kestrel::band
