// The match's picture. Every trace carries its frequencies and values for
// scripts (data-series, data-freq-hz, data-values; on the chart data-re and
// data-im), and the bound its return loss (data-return-loss-db).
#include "cli/match_picture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "draw/element.h"
#include "draw/fitted_text.h"
#include "draw/frequency_text.h"
#include "draw/palette.h"
#include "draw/plot_axis.h"
#include "draw/plot_frame.h"
#include "draw/smith_grid.h"
#include "draw/svg.h"
#include "draw/text_extent.h"
#include "numeric/constants.h"
#include "numeric/shortest_text.h"

namespace kestrel::cli {
namespace {

using broadband::Complex;
using broadband::LoadSample;

constexpr double MATCH_PIC_WIDTH = 1180, MATCH_PIC_HEIGHT = 600, MATCH_PIC_MARGIN = 40;
constexpr double MATCH_PIC_POINTS = 301;
constexpr const char* MATCH_PIC_LOAD = "#606060";
const draw::PlotBox MATCH_PIC_PLOT{80, 600, 120, 490};
const draw::ChartView MATCH_PIC_CHART{880, 330, 200};

// One curve of the picture: its values at the angular frequencies given.
struct MatchCurve {
    const char* name;   // data-series
    std::string label;  // in the legend
    const char* colour;
    const char* dashes;
    std::function<Complex(const LoadSample&)> gamma;
};

std::vector<MatchCurve> curves_of(const broadband::Match& m, const broadband::MatchTexts& t) {
    std::vector<MatchCurve> out;
    out.push_back({"load", "The load", MATCH_PIC_LOAD, "5 3",
                   [](const LoadSample& s) { return broadband::reflection(s.z); }});
    const broadband::Ladder exact = m.exact;
    out.push_back({"input_exact", "Matched, exact values", draw::palette::GAIN, "",
                   [exact](const LoadSample& s) {
                       return broadband::reflection(broadband::input_impedance(exact, s.z, s.omega, {}));
                   }});
    // The finished ladder, when it is not the exact one: standard values, or the parts' losses.
    if (m.built != m.exact || t.losses.q_inductor || t.losses.q_capacitor) {
        const broadband::Ladder built = m.built;
        const broadband::Losses losses = t.losses;
        const std::string label = t.series == "exact" ? "Matched, with the parts' losses" : "Matched, " + t.series + " parts";
        out.push_back({"input_built", label, draw::palette::TERMINATION, "",
                       [built, losses](const LoadSample& s) {
                           return broadband::reflection(broadband::input_impedance(built, s.z, s.omega, losses));
                       }});
    }
    return out;
}

double return_loss(Complex gamma) { return -20 * std::log10(std::max(std::abs(gamma), 1e-12)); }

std::string number_list(const std::vector<double>& values) {
    std::string out;
    for (double v : values) {
        if (!out.empty()) out += ' ';
        numeric::append_shortest(out, v);
    }
    return out;
}

double hz(double omega) { return omega / (2 * numeric::PI_DOUBLE); }

// The plot's frequencies in hertz (the band and a quarter of its width on
// each side, inside the file's range), and the load at each.
struct PlotSamples {
    std::vector<double> freq_hz;
    std::vector<LoadSample> load;
};

PlotSamples plot_samples(const broadband::Match& m, const std::vector<LoadSample>& load) {
    const double f1 = hz(m.band.omega1), f2 = hz(m.band.omega2), extra = (f2 - f1) / 4;
    const double lo = std::max(hz(load.front().omega), f1 - extra), hi = std::min(hz(load.back().omega), f2 + extra);
    PlotSamples out;
    for (int i = 0; i < MATCH_PIC_POINTS; ++i) {
        const double f = lo + (hi - lo) * i / (MATCH_PIC_POINTS - 1), omega = 2 * numeric::PI_DOUBLE * f;
        out.freq_hz.push_back(f);
        out.load.push_back({omega, broadband::load_at(load, omega)});
    }
    return out;
}

std::string heading(const broadband::Match& m, const broadband::MatchTexts& t) {
    const std::string what = " matched to 50 \u03a9 from " + draw::frequency_text(hz(m.band.omega1)) + " to " +
                             draw::frequency_text(hz(m.band.omega2));
    const double room = MATCH_PIC_WIDTH - 2 * MATCH_PIC_MARGIN;
    const std::string title = draw::fitted_path(t.file, 17, room - 1.1 * draw::text_width(what, 17), 1.1) + what;
    std::string out = draw::text_at(MATCH_PIC_MARGIN, 30).attr("font-size", "17").attr("font-weight", "bold").text(title);
    std::string figures = std::to_string(m.exact.size()) + " parts (at most " + std::to_string(t.parts) +
                          "). Worst over the band: return loss " + draw::fixed(m.exact_figures.return_loss_db(), 2) +
                          " dB exact";
    if (m.built != m.exact || t.losses.q_inductor || t.losses.q_capacitor)
        figures += ", " + draw::fixed(m.built_figures.return_loss_db(), 2) + " dB " +
                   (t.series == "exact" ? std::string("with losses") : "with " + t.series + " parts");
    figures += "; the Bode-Fano bound " + draw::fixed(return_loss(m.bound), 2) + " dB.";
    return out + draw::text_at(MATCH_PIC_MARGIN, 54).attr("font-size", "13").text(figures);
}

std::string section_title(double x, double y, const std::string& text) {
    return draw::text_at(x, y).attr("font-size", "14").attr("font-weight", "bold").text(text);
}

// Return loss over the plot's span: one polyline a curve, the bound a line
// across the band, the band's edges dashed.
std::string return_loss_panel(const broadband::Match& m, const std::vector<MatchCurve>& curves,
                              const PlotSamples& plot) {
    const std::vector<LoadSample>& samples = plot.load;
    const std::vector<double>& freq = plot.freq_hz;
    const draw::PlotBox& b = MATCH_PIC_PLOT;
    const draw::DisplayUnit unit = draw::display_unit(hz(m.band.centre()));
    const draw::Axis x{freq.front() / unit.hz, freq.back() / unit.hz, b.left, b.right, false};
    std::vector<std::vector<double>> rl(curves.size());
    double top = return_loss(m.bound);
    for (std::size_t c = 0; c < curves.size(); ++c)
        for (const LoadSample& s : samples) {
            rl[c].push_back(return_loss(curves[c].gamma(s)));
            if (c > 0) top = std::max(top, rl[c].back());
        }
    const draw::Axis y{0, std::ceil((top + 1) / 5) * 5, b.bottom, b.top, false};
    draw::Element g = draw::group("panel");
    g.attr("data-panel", "return-loss").number("data-y-lo", y.lo).number("data-y-hi", y.hi);
    std::string out = g.open();
    out += draw::Element("defs").wrap(
        draw::Element("clipPath").attr("id", "match-plot").wrap(draw::rect(b.left, b.top, b.right - b.left, b.bottom - b.top).str()));
    out += draw::panel_frame(b, x, y, "Return loss (dB)");
    for (std::size_t c = 0; c < curves.size(); ++c) {
        draw::PointList points;
        for (std::size_t i = 0; i < samples.size(); ++i) points.add(x.pixel(freq[i] / unit.hz), y.pixel(rl[c][i]));
        draw::Element line("polyline");
        line.attr("class", "return-loss").attr("data-series", curves[c].name).attr("data-freq-hz", number_list(freq));
        line.attr("data-values", number_list(rl[c])).attr("points", points.str()).attr("fill", "none");
        line.attr("stroke", curves[c].colour).attr("stroke-width", "1.8").attr_if("stroke-dasharray", curves[c].dashes);
        out += line.attr("clip-path", "url(#match-plot)").line();
    }
    const double x1 = x.pixel(hz(m.band.omega1) / unit.hz), x2 = x.pixel(hz(m.band.omega2) / unit.hz);
    for (const double edge : {m.band.omega1, m.band.omega2}) {
        const double px = x.pixel(hz(edge) / unit.hz);
        out += draw::line(px, b.top, px, b.bottom).attr("class", "band-edge").number("data-freq-hz", hz(edge))
                   .attr("stroke", draw::palette::FRAME).attr("stroke-dasharray", "6 3").line();
        // Kept above the frame, where an edge lies at the frame's end.
        const std::string label = (edge == m.band.omega1 ? "F1 = " : "F2 = ") + draw::frequency_text(hz(edge));
        const double w = draw::text_width(label, 12), at = std::clamp(px, b.left + w / 2, b.right - w / 2);
        out += draw::text_at(at, b.top - 6).attr("text-anchor", "middle").attr("font-size", "12").text(label);
    }
    const double yb = y.pixel(return_loss(m.bound));
    out += draw::line(x1, yb, x2, yb).attr("class", "bound").number("data-gamma", m.bound)
               .number("data-return-loss-db", return_loss(m.bound)).attr("stroke", draw::palette::STABILITY)
               .attr("stroke-width", "1.5").attr("stroke-dasharray", "2 3").line();
    out += draw::frequency_labels(b, x, b.bottom + 16, unit);
    return out + draw::group_end();
}

// One curve on the chart, its ends marked: F1 a ring, F2 a dot.
std::string chart_curve(const MatchCurve& c, const std::vector<LoadSample>& grid) {
    const draw::ChartView& v = MATCH_PIC_CHART;
    draw::PointList points;
    std::vector<double> freq, re, im;
    for (const LoadSample& s : grid) {
        const Complex g = c.gamma(s);
        freq.push_back(hz(s.omega)), re.push_back(g.real()), im.push_back(g.imag());
        points.add(v.x(g.real()), v.y(g.imag()));
    }
    draw::Element line("polyline");
    line.attr("class", "reflection").attr("data-series", c.name).attr("data-freq-hz", number_list(freq));
    line.attr("data-re", number_list(re)).attr("data-im", number_list(im)).attr("points", points.str());
    line.attr("fill", "none").attr("stroke", c.colour).attr("stroke-width", "2").attr_if("stroke-dasharray", c.dashes);
    std::string out = line.line();
    out += draw::circle(v.x(re.front()), v.y(im.front()), 4).attr("class", "f1").attr("fill", draw::palette::PAPER)
               .attr("stroke", c.colour).attr("stroke-width", "1.8").line();
    return out + draw::circle(v.x(re.back()), v.y(im.back()), 4).attr("class", "f2").attr("fill", c.colour).line();
}

std::string smith_panel(const broadband::Match& m, const std::vector<MatchCurve>& curves) {
    const draw::ChartView& v = MATCH_PIC_CHART;
    std::string out = draw::group("chart").attr("data-plane", "input").open();
    out += draw::Element("defs").wrap(draw::Element("clipPath").attr("id", "match-chart").wrap(draw::circle(v.cx, v.cy, v.scale).str()));
    out += draw::smith_grid(v, "match-chart");
    for (const MatchCurve& c : curves) out += chart_curve(c, m.grid);
    return out + draw::group_end();
}

// The curves' colours and names, and what the ends of the chart's curves are.
std::string legend(const broadband::Match& m, const std::vector<MatchCurve>& curves) {
    const double y = MATCH_PIC_HEIGHT - 22;
    double x = MATCH_PIC_MARGIN;
    std::string out = draw::group("legend").open();
    for (const MatchCurve& c : curves) {
        out += draw::line(x, y - 4, x + 26, y - 4).attr("stroke", c.colour).attr("stroke-width", "2")
                   .attr_if("stroke-dasharray", c.dashes).line();
        out += draw::text_at(x + 32, y).attr("font-size", "12").text(c.label);
        x += 32 + draw::text_width(c.label, 12) + 24;
    }
    out += draw::line(x, y - 4, x + 26, y - 4).attr("stroke", draw::palette::STABILITY).attr("stroke-width", "1.5")
               .attr("stroke-dasharray", "2 3").line();
    const std::string bound = "Bode-Fano bound";
    out += draw::text_at(x + 32, y).attr("font-size", "12").text(bound);
    x += 32 + draw::text_width(bound, 12) + 24;
    out += draw::circle(x + 4, y - 4, 4).attr("fill", draw::palette::PAPER).attr("stroke", MATCH_PIC_LOAD).line();
    const std::string f1 = "F1 = " + draw::frequency_text(hz(m.band.omega1));
    out += draw::text_at(x + 14, y).attr("font-size", "12").text(f1);
    x += 14 + draw::text_width(f1, 12) + 18;
    out += draw::circle(x + 4, y - 4, 4).attr("fill", MATCH_PIC_LOAD).line();
    out += draw::text_at(x + 14, y).attr("font-size", "12").text("F2 = " + draw::frequency_text(hz(m.band.omega2)));
    return out + draw::group_end();
}

}  // namespace

std::string match_picture_svg(const broadband::Match& m, const broadband::MatchTexts& t,
                              const std::vector<LoadSample>& load) {
    const std::vector<MatchCurve> curves = curves_of(m, t);
    std::string out = draw::header(MATCH_PIC_WIDTH, MATCH_PIC_HEIGHT) + heading(m, t);
    out += section_title(MATCH_PIC_PLOT.left, 84, "Return loss at the matched input");
    out += return_loss_panel(m, curves, plot_samples(m, load));
    out += section_title(MATCH_PIC_CHART.cx - MATCH_PIC_CHART.scale, 84, "Reflection over the band, normalised to 50 Ω");
    out += smith_panel(m, curves);
    return out + legend(m, curves) + draw::footer();
}

}  // namespace kestrel::cli
