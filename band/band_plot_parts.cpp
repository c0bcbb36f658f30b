#include "band/band_plot_parts.h"

#include <algorithm>
#include <cmath>

#include "draw/plot_axis.h"
#include "numeric/shortest_text.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

constexpr double WIDTH = 1000, HEIGHT = 770, LEFT = 80, RIGHT = 960;
constexpr double GAIN_TOP = 60, GAIN_BOTTOM = 380, MU_TOP = 420, MU_BOTTOM = 620;

struct Panel {
    const char* id;
    draw::Axis y;
    double top, bottom;
};

// The axis shows frequencies in the unit that keeps the highest below 1000.
draw::DisplayUnit plot_unit(const PlotData& d) { return draw::display_unit(d.values.back().point.freq_hz); }

double frequency(const PlotData& d, std::size_t i) { return d.values[i].point.freq_hz / plot_unit(d).hz; }

draw::Axis frequency_axis(const PlotData& d) {
    const double lo = frequency(d, 0), hi = frequency(d, d.values.size() - 1);
    if (lo > 0 && hi / lo > 100) return draw::Axis{lo, hi, LEFT, RIGHT, true};
    return draw::Axis{lo, hi, LEFT, RIGHT, false};
}

draw::Axis panel_axis(const PlotData& d, bool gain, double top, double bottom) {
    double lo = gain ? INFINITY : 1, hi = gain ? -INFINITY : 1;
    for (const Series& s : d.series)
        if (s.style.gain_panel == gain)
            for (const auto& v : s.values)
                if (v) lo = std::min(lo, *v), hi = std::max(hi, *v);
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
    // A little room, so that no line runs along the frame.
    const double margin = 0.04 * (hi - lo);
    return draw::value_axis(lo - margin, hi + margin, bottom, top);
}

std::string unstable_spans(const PlotData& d, const draw::Axis& x, const Panel& p) {
    std::string out;
    const std::size_t n = d.values.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (d.values[i].stable) continue;
        std::size_t j = i;
        while (j + 1 < n && !d.values[j + 1].stable) ++j;
        double x0 = x.pixel(frequency(d, i)), x1 = x.pixel(frequency(d, j));
        if (x1 - x0 < 3) x0 -= 1.5, x1 += 1.5;  // one point still shows
        out += "<rect class=\"unstable\" data-from-hz=\"" + numeric::shortest_text(d.values[i].point.freq_hz) + "\" data-to-hz=\"" +
               numeric::shortest_text(d.values[j].point.freq_hz) + "\" x=\"" + draw::px(x0) + "\" y=\"" + draw::px(p.top) +
               "\" width=\"" + draw::px(x1 - x0) + "\" height=\"" + draw::px(p.bottom - p.top) +
               "\" fill=\"#f6b8b8\" fill-opacity=\"0.6\" clip-path=\"url(#" + p.id + ")\"/>\n";
        i = j;
    }
    return out;
}

std::string frame(const Panel& p, const draw::Axis& x, const std::string& unit_label) {
    std::string out = "<rect x=\"" + draw::px(LEFT) + "\" y=\"" + draw::px(p.top) + "\" width=\"" + draw::px(RIGHT - LEFT) +
                      "\" height=\"" + draw::px(p.bottom - p.top) + "\" fill=\"none\" stroke=\"#404040\"/>\n";
    for (double t : p.y.ticks()) {
        const double y = p.y.pixel(t);
        out += "<line x1=\"" + draw::px(LEFT) + "\" y1=\"" + draw::px(y) + "\" x2=\"" + draw::px(RIGHT) + "\" y2=\"" +
               draw::px(y) + "\" stroke=\"#dddddd\"/>\n";
        out += draw::text(LEFT - 6, y + 4, numeric::shortest_text(t), "text-anchor=\"end\" font-size=\"11\"");
    }
    for (double t : x.ticks()) {
        const double px = x.pixel(t);
        out += "<line x1=\"" + draw::px(px) + "\" y1=\"" + draw::px(p.top) + "\" x2=\"" + draw::px(px) + "\" y2=\"" +
               draw::px(p.bottom) + "\" stroke=\"#dddddd\"/>\n";
    }
    out += draw::text(24, (p.top + p.bottom) / 2, unit_label,
                     "text-anchor=\"middle\" transform=\"rotate(-90 24 " + draw::px((p.top + p.bottom) / 2) + ")\"");
    return out;
}

std::string polylines(const PlotData& d, const Series& s, const draw::Axis& x, const Panel& p) {
    std::string out;
    const std::size_t n = s.values.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!s.values[i]) continue;
        std::string points;
        std::size_t j = i;
        for (; j < n && s.values[j]; ++j)
            points += draw::px(x.pixel(frequency(d, j))) + "," + draw::px(p.y.pixel(*s.values[j])) + " ";
        if (j == i + 1) points += points;  // a lone point: a dot by its round cap
        out += "<polyline data-series=\"" + std::string(s.style.name) + "\" points=\"" + points + "\" fill=\"none\" stroke=\"" +
               s.style.colour + "\" stroke-width=\"1.8\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" +
               (*s.style.dashes ? " stroke-dasharray=\"" + std::string(s.style.dashes) + "\"" : "") + " clip-path=\"url(#" +
               p.id + ")\"/>\n";
        i = j;
    }
    return out;
}

std::string x_labels(const PlotData& d, const draw::Axis& x) {
    std::string out;
    for (double t : x.ticks())
        out += draw::text(x.pixel(t), MU_BOTTOM + 16, numeric::shortest_text(t), "text-anchor=\"middle\" font-size=\"11\"");
    out += draw::text((LEFT + RIGHT) / 2, MU_BOTTOM + 38,
                     "Frequency (" + std::string(plot_unit(d).name) + (x.logarithmic ? ", logarithmic)" : ")"),
                     "text-anchor=\"middle\"");
    return out;
}

std::string legend(const PlotData& d) {
    std::string out = "<g class=\"legend\">\n";
    double x = LEFT, y = 700;
    auto item = [&](const std::string& mark, const std::string& label) {
        out += mark + draw::text(x + 32, y, label);
        // A grid of five columns keeps the labels apart.
        x += (RIGHT - LEFT) / 5;
        if (x > RIGHT - 100) x = LEFT, y += 22;
    };
    for (const Series& s : d.series)
        item("<line x1=\"" + draw::px(x) + "\" y1=\"" + draw::px(y - 4) + "\" x2=\"" + draw::px(x + 26) + "\" y2=\"" + draw::px(y - 4) +
                 "\" stroke=\"" + s.style.colour + "\" stroke-width=\"2\"" +
                 (*s.style.dashes ? " stroke-dasharray=\"" + std::string(s.style.dashes) + "\"" : "") + "/>\n",
             s.style.label);
    item("<line x1=\"" + draw::px(x) + "\" y1=\"" + draw::px(y - 4) + "\" x2=\"" + draw::px(x + 26) + "\" y2=\"" + draw::px(y - 4) +
             "\" stroke=\"#606060\" stroke-dasharray=\"2 3\"/>\n",
         "\u03bc = 1");
    item("<rect x=\"" + draw::px(x) + "\" y=\"" + draw::px(y - 11) + "\" width=\"26\" height=\"12\" fill=\"#f6b8b8\"/>\n",
         "not unconditionally stable");
    return out + "</g>\n";
}

}  // namespace

std::string draw_band_plot(const PlotData& d) {
    const draw::Axis x = frequency_axis(d);
    const Panel panels[2] = {{"panel-gain", panel_axis(d, true, GAIN_TOP, GAIN_BOTTOM), GAIN_TOP, GAIN_BOTTOM},
                             {"panel-mu", panel_axis(d, false, MU_TOP, MU_BOTTOM), MU_TOP, MU_BOTTOM}};
    std::string out = draw::header(WIDTH, HEIGHT) + "<defs>\n";
    for (const Panel& p : panels)
        out += "<clipPath id=\"" + std::string(p.id) + "\"><rect x=\"" + draw::px(LEFT) + "\" y=\"" + draw::px(p.top) +
               "\" width=\"" + draw::px(RIGHT - LEFT) + "\" height=\"" + draw::px(p.bottom - p.top) + "\"/></clipPath>\n";
    out += "</defs>\n";
    out += draw::text(LEFT, 34, d.file + ": gains and stability", "font-size=\"16\" font-weight=\"bold\"");
    for (int k = 0; k < 2; ++k) {
        const Panel& p = panels[k];
        out += unstable_spans(d, x, p) + frame(p, x, k == 0 ? "Gain (dB)" : "\u03bc, \u03bc\u2032");
        if (k == 1) {
            const double y1 = p.y.pixel(1);
            out += "<line x1=\"" + draw::px(LEFT) + "\" y1=\"" + draw::px(y1) + "\" x2=\"" + draw::px(RIGHT) + "\" y2=\"" +
                   draw::px(y1) + "\" stroke=\"#606060\" stroke-dasharray=\"2 3\"/>\n";
        }
        for (const Series& s : d.series)
            if (s.style.gain_panel == (k == 0)) out += polylines(d, s, x, p);
    }
    return out + x_labels(d, x) + legend(d) + "</svg>\n";
}

}  // namespace kestrel::band
