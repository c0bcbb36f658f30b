// The finished amplifier across the band: S21, S11 and S22 in dB above, the
// noise figure on its own axis, mu and mu' below with the line mu = 1; the
// design frequency marked, the 1 dB gain bandwidth shaded (and where the
// amplifier is not stable). Each trace carries its values for scripts.
// A band of more points than the panels have pixel columns is drawn as
// the band's plot draws it: each trace keeps its lowest and highest value
// in each column, and the unstable spans merge across a stable stretch
// narrower than a pixel, so the picture's size does not grow with the band.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "design/picture.h"
#include "draw/element.h"
#include "draw/frequency_text.h"
#include "draw/palette.h"
#include "draw/plot_axis.h"
#include "draw/plot_columns.h"
#include "draw/plot_frame.h"
#include "draw/svg.h"
#include "draw/text_extent.h"
#include "numeric/shortest_text.h"
#include "twoport/decibel.h"

namespace design::picture {
namespace {

using draw::palette::MU;
using draw::palette::MU_PRIME;
using draw::palette::NOISE;

// Return losses past this are drawn below the panel's floor: the gain keeps
// its room.
constexpr double S_FLOOR_DB = -50, MU_CEILING = 2;
constexpr double TOP_ROOM = 24, GAP = 16, BELOW = 110;

struct Trace {
    const char* name;   // the CSV column
    const char* label;  // in the legend
    const char* colour;
    const char* dashes;
    std::function<std::optional<double>(const PointResponse&)> value;
};

std::optional<double> finite(double x) { return std::isfinite(x) ? std::optional<double>(x) : std::nullopt; }

struct Panel {
    const char* id;
    const char* title;
    std::vector<Trace> traces;
    draw::PlotBox box;
    draw::Axis y;
};

std::vector<Panel> panels_of(const Design& d) {
    std::vector<Panel> out;
    out.push_back({"response-s", "S21, S11, S22 (dB)",
                   {{"s21_db", "S21", draw::palette::S21, "", [](const PointResponse& r) { return finite(twoport::magnitude_db(r.s.m21)); }},
                    {"s11_db", "S11", draw::palette::S11, "", [](const PointResponse& r) { return finite(twoport::magnitude_db(r.s.m11)); }},
                    {"s22_db", "S22", draw::palette::S22, "", [](const PointResponse& r) { return finite(twoport::magnitude_db(r.s.m22)); }}},
                   {}, {}});
    const bool noise = std::any_of(d.response.begin(), d.response.end(), [](const PointResponse& r) { return r.nf_db.has_value(); });
    if (noise)
        out.push_back({"response-nf", "NF (dB)",
                       {{"nf_db", "NF", NOISE, "", [](const PointResponse& r) { return r.nf_db ? finite(*r.nf_db) : std::nullopt; }}},
                       {}, {}});
    out.push_back({"response-mu", "\u03bc, \u03bc\u2032",
                   {{"mu", "\u03bc (load)", MU, "", [](const PointResponse& r) { return finite(r.mu); }},
                    {"mu_source", "\u03bc\u2032 (source)", MU_PRIME, "5 3", [](const PointResponse& r) { return finite(r.mu_prime); }}},
                   {}, {}});
    return out;
}

draw::Axis value_axis_of(const Design& d, const Panel& p, bool mu) {
    double lo = mu ? 1 : INFINITY, hi = mu ? 1 : -INFINITY;
    for (const Trace& t : p.traces)
        for (const PointResponse& r : d.response)
            if (const auto v = t.value(r)) lo = std::min(lo, *v), hi = std::max(hi, *v);
    if (!std::isfinite(lo)) lo = 0, hi = 1;
    if (std::string(p.id) == "response-s") {
        // Whole 5 dB at both ends, down to the floor at most.
        lo = std::max(std::floor((lo - 1) / 5) * 5, std::min(S_FLOOR_DB, std::floor(hi / 5) * 5 - 10));
        return draw::Axis{lo, std::ceil((hi + 1) / 5) * 5, p.box.bottom, p.box.top, false};
    }
    // Far above 1 mu says no more than "stable": the panel keeps its room for the margin.
    if (mu) hi = std::min(hi, std::max(MU_CEILING, lo + 0.5));
    const double margin = 0.04 * (hi - lo);
    return draw::value_axis(lo - margin, hi + margin, p.box.bottom, p.box.top);
}

std::string numbers(const std::vector<double>& values) {
    std::string out;
    for (double v : values) {
        if (!out.empty()) out += ' ';
        numeric::append_shortest(out, v);
    }
    return out;
}

// One polyline per run of finite values (the points its pixel columns keep,
// in hertz).
std::string trace_lines(const Design& d, const draw::Axis& x, double unit_hz, const Panel& p, const Trace& t) {
    draw::TraceBuilder columns;
    for (const PointResponse& r : d.response) columns.add(r.freq_hz, x.pixel(r.freq_hz / unit_hz), t.value(r));
    std::string out;
    for (const std::vector<draw::TracePoint>& run : columns.finish()) {
        std::vector<double> f, v;
        draw::PointList points;
        for (const draw::TracePoint& k : run) {
            f.push_back(k.f), v.push_back(k.value);
            points.add(x.pixel(k.f / unit_hz), p.y.pixel(k.value));
        }
        if (run.size() == 1) points.add(x.pixel(run[0].f / unit_hz), p.y.pixel(run[0].value));
        draw::Element line("polyline");
        line.attr("data-series", t.name).attr("data-freq-hz", numbers(f)).attr("data-values", numbers(v));
        line.attr("points", points.str()).attr("fill", "none").attr("stroke", t.colour).attr("stroke-width", "1.8");
        line.attr("stroke-linecap", "round").attr("stroke-linejoin", "round").attr_if("stroke-dasharray", t.dashes);
        out += line.attr("clip-path", "url(#" + std::string(p.id) + ")").line();
    }
    return out;
}

// The spans as drawn: one where the stable stretch between two is
// narrower than a pixel.
std::vector<Span> drawn_spans(const std::vector<Span>& spans, const draw::Axis& x, double unit_hz) {
    std::vector<Span> out;
    for (const Span& s : spans) {
        if (!out.empty() && x.pixel(s.from_hz / unit_hz) - x.pixel(out.back().to_hz / unit_hz) < 1) {
            out.back().to_hz = s.to_hz;
            out.back().to_band_edge = s.to_band_edge;
        } else {
            out.push_back(s);
        }
    }
    return out;
}

std::string span_rect(const draw::Axis& x, double unit_hz, const draw::PlotBox& b, const Span& s, const char* cls,
                      const char* fill, const char* opacity = "") {
    double x0 = x.pixel(s.from_hz / unit_hz), x1 = x.pixel(s.to_hz / unit_hz);
    if (x1 - x0 < 3) x0 -= 1.5, x1 += 1.5;
    draw::Element r = draw::rect(x0, b.top, x1 - x0, b.bottom - b.top);
    r.attr("class", cls).number("data-from-hz", s.from_hz).number("data-to-hz", s.to_hz);
    return r.attr("fill", fill).attr_if("fill-opacity", opacity).line();
}

std::string panel_group(const Design& d, const draw::Axis& x, const draw::DisplayUnit& unit, const Panel& p) {
    draw::Element g = draw::group("panel");
    g.attr("data-panel", p.id).number("data-x-lo", x.lo).number("data-x-hi", x.hi).number("data-x-from", x.from);
    g.number("data-x-to", x.to).attr("data-x-log", x.logarithmic ? "1" : "0").number("data-x-unit-hz", unit.hz);
    g.number("data-y-lo", p.y.lo).number("data-y-hi", p.y.hi).number("data-y-from", p.y.from).number("data-y-to", p.y.to);
    std::string out = g.open();
    if (d.summary.gain_1db) out += span_rect(x, unit.hz, p.box, *d.summary.gain_1db, "bandwidth", draw::palette::BANDWIDTH);
    const bool mu = std::string(p.id) == "response-mu";
    // Where the amplifier may oscillate is shown where mu is, over the bandwidth.
    if (mu)
        for (const Span& s : drawn_spans(d.summary.unstable, x, unit.hz)) out += span_rect(x, unit.hz, p.box, s, "unstable", draw::palette::UNSTABLE, "0.75");
    out += draw::panel_frame(p.box, x, p.y, p.title);
    if (mu) {
        const double y1 = p.y.pixel(1);
        out += draw::line(p.box.left, y1, p.box.right, y1).attr("stroke", draw::palette::REFERENCE)
                   .attr("stroke-dasharray", "2 3").line();
    }
    for (const Trace& t : p.traces) out += trace_lines(d, x, unit.hz, p, t);
    return out + draw::group_end();
}

std::string clip_paths(const std::vector<Panel>& panels) {
    std::string out = draw::Element("defs").open();
    for (const Panel& p : panels) {
        const draw::PlotBox& b = p.box;
        out += draw::Element("clipPath").attr("id", p.id).wrap(draw::rect(b.left, b.top, b.right - b.left, b.bottom - b.top).str());
    }
    return out + draw::end_tag("defs");
}

// The design frequency: a line through every panel and its value above them.
std::string f_marker(const Design& d, const draw::Axis& x, const draw::DisplayUnit& unit, double top, double bottom) {
    const double f = d.response[d.f_index].freq_hz, px = x.pixel(f / unit.hz);
    std::string out = draw::line(px, top, px, bottom).attr("class", "design-frequency").number("data-freq-hz", f)
                          .attr("stroke", draw::palette::FRAME).attr("stroke-width", "1.2").attr("stroke-dasharray", "6 3").line();
    const std::string label = "F = " + draw::frequency_text(f);
    const double w = draw::text_width(label, 12);
    const double at = std::clamp(px, x.from + w / 2, x.to - w / 2);
    return out + draw::text_at(at, top - 7).attr("text-anchor", "middle").attr("font-size", "12").text(label);
}

// "400 to 1095 MHz" in the unit of F: an edge between two points to four digits, as the report gives it.
std::string span_text(const Span& s, const draw::DisplayUnit& unit) {
    auto edge = [&](double hz, bool band_edge) {
        if (band_edge) return draw::frequency_digits(hz / unit.hz);
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", hz / unit.hz);
        return std::string(text);
    };
    std::string text = edge(s.from_hz, s.from_band_edge) + " to " + edge(s.to_hz, s.to_band_edge) + " " + unit.name;
    return text + (s.from_band_edge || s.to_band_edge ? " (to the band's edge)" : "");
}

std::string legend(const std::vector<Panel>& panels, const Design& d, const draw::PlotBox& area, double y) {
    std::string out = draw::group("legend").open();
    double x = area.left;
    // An item: its mark drawn at (x, y), and its label; a new row where it would not fit.
    auto item = [&](const std::function<std::string()>& mark, const std::string& label) {
        const double w = 34 + draw::text_width(label, 12) + 18;
        if (x + w > area.right && x > area.left) x = area.left, y += 20;
        out += mark() + draw::text_at(x + 32, y).attr("font-size", "12").text(label);
        x += w;
    };
    auto swatch = [&](const char* colour, const char* dashes) {
        return [&x, &y, colour, dashes] {
            return draw::line(x, y - 4, x + 26, y - 4).attr("stroke", colour).attr("stroke-width", "2")
                .attr_if("stroke-dasharray", dashes).line();
        };
    };
    auto patch = [&](const char* colour) { return [&x, &y, colour] { return draw::rect(x, y - 11, 26, 12).attr("fill", colour).line(); }; };
    for (const Panel& p : panels)
        for (const Trace& t : p.traces) item(swatch(t.colour, t.dashes), t.label);
    item(swatch(draw::palette::REFERENCE, "2 3"), "\u03bc = 1");
    if (const auto& s = d.summary.gain_1db)
        item(patch(draw::palette::BANDWIDTH), "1 dB gain bandwidth: " + span_text(*s, draw::display_unit(d.response[d.f_index].freq_hz)));
    if (!d.summary.unstable.empty()) item(patch(draw::palette::UNSTABLE), "not stable: \u03bc or \u03bc\u2032 \u2264 1");
    return out + draw::group_end();
}

}  // namespace

std::string response_drawing(const Design& d, const Box& box) {
    std::vector<Panel> panels = panels_of(d);
    const double first = d.response.front().freq_hz, last = d.response.back().freq_hz;
    const draw::DisplayUnit unit = draw::display_unit(last);
    const double lo = first / unit.hz, hi = last / unit.hz;
    const draw::Axis x{lo, hi, box.left, box.right, lo > 0 && hi / lo > 100};
    // The S-parameters take twice the height of each other panel.
    const double room = box.bottom - box.top - TOP_ROOM - BELOW - GAP * static_cast<double>(panels.size() - 1);
    const double share = room / static_cast<double>(panels.size() + 1);
    double top = box.top + TOP_ROOM;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const double height = i == 0 ? 2 * share : share;
        panels[i].box = {box.left, box.right, top, top + height};
        panels[i].y = value_axis_of(d, panels[i], std::string(panels[i].id) == "response-mu");
        top += height + GAP;
    }
    const double bottom = panels.back().box.bottom;
    std::string out = draw::group("response").open() + clip_paths(panels);
    for (const Panel& p : panels) out += panel_group(d, x, unit, p);
    out += f_marker(d, x, unit, box.top + TOP_ROOM, bottom);
    out += draw::frequency_labels(panels.back().box, x, bottom + 16, unit);
    out += legend(panels, d, {box.left, box.right, 0, 0}, bottom + 66);
    return out + draw::group_end();
}

}  // namespace design::picture
