#include "band/band_plot_parts.h"

#include <algorithm>
#include <cmath>

#include "draw/element.h"
#include "draw/fitted_text.h"
#include "draw/frequency_text.h"
#include "draw/palette.h"
#include "draw/plot_axis.h"
#include "draw/plot_frame.h"
#include "draw/svg.h"
#include "draw/text_extent.h"

namespace kestrel::band {
namespace {

constexpr const char* TITLE = ": gains and stability";
constexpr double WIDTH = 1000, LEFT = PLOT_LEFT, RIGHT = PLOT_RIGHT, TOP = 60;

struct Panel {
    PanelKind kind;
    const char* id;
    draw::Axis y;
    draw::PlotBox box;
    std::string clip() const { return "url(#" + std::string(id) + ")"; }
};

// Where each panel goes, top and bottom: with a noise panel the gains give
// it room.
struct Layout {
    struct Place {
        PanelKind kind;
        const char* id;
        const char* title;
        double top, bottom;
    };
    std::vector<Place> panels;
    double height;
};

Layout layout(bool noise) {
    if (!noise)
        return {{{PanelKind::gain, "panel-gain", "Gain (dB)", TOP, 380}, {PanelKind::mu, "panel-mu", "\u03bc, \u03bc\u2032", 420, 620}}, 770};
    return {{{PanelKind::gain, "panel-gain", "Gain (dB)", TOP, 330},
             {PanelKind::noise, "panel-noise", "NFmin (dB)", 360, 480},
             {PanelKind::mu, "panel-mu", "\u03bc, \u03bc\u2032", 510, 670}},
            820};
}

draw::Axis panel_axis(const PlotData& d, PanelKind kind, double top, double bottom) {
    // mu's axis always shows 1; the noise figure's starts at 0 dB.
    double lo = kind == PanelKind::mu ? 1 : kind == PanelKind::noise ? 0 : INFINITY;
    double hi = kind == PanelKind::mu ? 1 : -INFINITY;
    for (const Series& s : d.series)
        if (s.style.panel == kind)
            for (const auto& run : s.runs)
                for (const draw::TracePoint& p : run) lo = std::min(lo, p.value), hi = std::max(hi, p.value);
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
    // A little room, so that no line runs along the frame.
    const double margin = 0.04 * (hi - lo);
    return draw::value_axis(kind == PanelKind::noise && lo == 0 ? 0 : lo - margin, hi + margin, bottom, top);
}

std::vector<Panel> panels_of(const PlotData& d, const Layout& l) {
    std::vector<Panel> out;
    for (const Layout::Place& p : l.panels) out.push_back({p.kind, p.id, panel_axis(d, p.kind, p.top, p.bottom), {LEFT, RIGHT, p.top, p.bottom}});
    return out;
}

std::string unstable_spans(const PlotData& d, const Panel& p) {
    std::string out;
    for (const draw::UnstableSpan& u : d.unstable) {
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
        for (const draw::TracePoint& t : run) points.add(d.x.pixel(t.f), p.y.pixel(t.value));
        if (run.size() == 1) points.add(d.x.pixel(run[0].f), p.y.pixel(run[0].value));  // a lone point: a dot by its round cap
        draw::Element line("polyline");
        line.attr("data-series", s.style.name).attr("points", points.str()).attr("fill", "none").attr("stroke", s.style.colour);
        line.attr("stroke-width", "1.8").attr("stroke-linecap", "round").attr("stroke-linejoin", "round");
        out += line.attr_if("stroke-dasharray", s.style.dashes).attr("clip-path", p.clip()).line();
    }
    return out;
}

std::string legend(const PlotData& d, double top) {
    std::string out = draw::group("legend").open();
    double x = LEFT, y = top;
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

std::string clip_paths(const std::vector<Panel>& panels) {
    std::string out = draw::Element("defs").open();
    for (const Panel& p : panels) {
        const draw::PlotBox& b = p.box;
        const std::string box = draw::rect(b.left, b.top, b.right - b.left, b.bottom - b.top).str();
        out += draw::Element("clipPath").attr("id", p.id).wrap(box);
    }
    return out + draw::end_tag("defs");
}

bool has_noise(const PlotData& d) {
    for (const Series& s : d.series)
        if (s.style.panel == PanelKind::noise) return true;
    return false;
}

}  // namespace

draw::Axis frequency_axis(double first_hz, double last_hz, const draw::DisplayUnit& unit) {
    const double lo = first_hz / unit.hz, hi = last_hz / unit.hz;
    return draw::Axis{lo, hi, LEFT, RIGHT, lo > 0 && hi / lo > 100};
}

std::string draw_band_plot(const PlotData& d) {
    const draw::Axis& x = d.x;
    const Layout l = layout(has_noise(d));
    const std::vector<Panel> panels = panels_of(d, l);
    std::string out = draw::header(WIDTH, l.height) + clip_paths(panels);
    out += draw::text_at(LEFT, 34).attr("font-size", "16").attr("font-weight", "bold")
               .text(draw::fitted_path(d.file, 16, WIDTH - LEFT - 1.1 * draw::text_width(TITLE, 16) - 20, 1.1) + TITLE);
    for (std::size_t k = 0; k < panels.size(); ++k) {
        const Panel& p = panels[k];
        out += unstable_spans(d, p) + draw::panel_frame(p.box, x, p.y, l.panels[k].title);
        if (p.kind == PanelKind::mu) {
            const double y1 = p.y.pixel(1);
            out += draw::line(LEFT, y1, RIGHT, y1).attr("stroke", draw::palette::REFERENCE).attr("stroke-dasharray", "2 3").line();
        }
        for (const Series& s : d.series)
            if (s.style.panel == p.kind) out += polylines(d, s, p);
    }
    const double bottom = panels.back().box.bottom;
    return out + draw::frequency_labels(panels.back().box, x, bottom + 16, d.unit) + legend(d, bottom + 80) + draw::footer();
}

}  // namespace kestrel::band
