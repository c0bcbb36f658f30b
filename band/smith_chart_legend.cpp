// The legend of the Smith charts: what each circle and marker is, the
// levels with and without circles, the points' values, and the device's
// figures at the frequency.
#include "band/smith_chart_legend.h"

#include <algorithm>
#include <cmath>

#include "band/smith_chart_texts.h"
#include "draw/element.h"
#include "draw/fitted_text.h"
#include "draw/frequency_text.h"
#include "draw/palette.h"
#include "draw/svg.h"
#include "draw/text_extent.h"

namespace kestrel::band {
namespace {

constexpr double LINE = 20, FIGURE_LINE = 22;

using draw::fixed;

std::string swatch(double x, double y, const char* colour, const char* width, const char* dashes = "") {
    return draw::line(x, y - 4, x + 26, y - 4).attr("stroke", colour).attr("stroke-width", width).attr_if("stroke-dasharray", dashes).line();
}

std::string box(double x, double y) {
    draw::Element e = draw::rect(x, y - 11, 26, 12);
    return e.attr("fill", draw::palette::UNSTABLE).attr("stroke", draw::palette::STABILITY).attr("stroke-width", "0.8").line();
}

// The markers as the charts draw them: a dot, a square; hollow and crossed when unstable.
std::string dot(double x, double y, const char* colour, bool unstable = false) {
    if (!unstable) return draw::circle(x + 13, y - 4, 4.5).attr("fill", colour).line();
    draw::PathData d;
    d.move_to(x + 10, y - 7), d.line_to(x + 16, y - 1), d.move_to(x + 16, y - 7), d.line_to(x + 10, y - 1);
    return draw::circle(x + 13, y - 4, 4.5).attr("fill", draw::palette::PAPER).attr("stroke", colour).attr("stroke-width", "2").line() +
           draw::Element("path").attr("d", d.str()).attr("stroke", colour).attr("stroke-width", "1.5").line();
}

std::string square(double x, double y, bool unstable) {
    draw::PathData d;
    d.move_to(x + 8, y - 9), d.line_to(x + 18, y - 9), d.line_to(x + 18, y + 1), d.line_to(x + 8, y + 1), d.close();
    if (unstable) d.move_to(x + 8, y - 9), d.line_to(x + 18, y + 1), d.move_to(x + 18, y - 9), d.line_to(x + 8, y + 1);
    draw::Element e("path");
    e.attr("d", d.str());
    if (unstable) e.attr("fill", draw::palette::PAPER).attr("stroke", draw::palette::TERMINATION).attr("stroke-width", "2");
    else e.attr("fill", draw::palette::TERMINATION);
    return e.line();
}

// "12.30, 11.30 dB; no circle: 20.00 dB"
std::string level_list(const std::vector<Level>& levels) {
    std::string with, without;
    for (const Level& l : levels) (l.circle ? with : without) += (l.circle ? with : without).empty() ? fixed(l.db, 2) : ", " + fixed(l.db, 2);
    std::string out = with.empty() ? "" : with + " dB";
    if (!without.empty()) out += (out.empty() ? "" : "; ") + std::string("no circle: ") + without + " dB";
    return out.empty() ? "no levels" : out;
}

std::string point_values(Complex gamma) { return polar_text(gamma) + " = " + impedance_text(gamma); }

// The room of a column's text, up to the next column; the size of its letters.
constexpr double TEXT_WIDTH = 520, TEXT_SIZE = 13;

// The text in lines no wider than the column, broken at spaces (a word
// wider than the column keeps a line of its own).
std::vector<std::string> wrapped(const std::string& text) {
    std::vector<std::string> lines{""};
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, space - start);
        const std::string longer = lines.back().empty() ? word : lines.back() + " " + word;
        if (!lines.back().empty() && draw::text_width(longer, TEXT_SIZE) > TEXT_WIDTH) lines.push_back(word);
        else lines.back() = longer;
        start = space + 1;
    }
    return lines;
}

struct Column {
    double x, y;
    std::string out;
    void add(const std::string& mark, const std::string& text) {
        out += mark;
        for (const std::string& line : wrapped(text)) {
            out += draw::text_at(x + 34, y).text(line);
            y += LINE;
        }
    }
};

void stability_lines(Column& c, const Plane& p, bool source) {
    const char* other = source ? "|\u0393out|" : "|\u0393in|";
    const std::string stab = swatch(c.x, c.y, draw::palette::STABILITY, "2.5");
    if (!p.stability) {
        c.add(stab, "No stability circle (it is a straight line)");
        return;
    }
    c.add(stab, std::string(source ? "Source" : "Load") + " stability circle: " + other + " = 1");
    const Circle& k = *p.stability;
    const double d = std::abs(k.center);
    // Whether the unstable side reaches into the unit circle at all.
    const bool on_chart = p.inside_unstable ? d - k.radius < 1 : d + 1 > k.radius;
    c.add(box(c.x, c.y), std::string("Shaded: ") + other + " > 1 (" +
                             (!on_chart ? "nowhere on the chart" : p.inside_unstable ? "inside the circle" : "outside the circle") + ")");
}

// A marked termination: its impedance and reflection, then what the device does with it.
void marked_lines(Column& c, const MarkedTermination& m, bool source) {
    c.add(square(c.x, c.y, m.unstable), std::string(source ? "\u0393S" : "\u0393L") + " marked = " + impedance_text(m.gamma) + " = " +
                                            polar_text(m.gamma));
    const std::string other = std::string(source ? "|\u0393out|" : "|\u0393in|") + " = " + fixed(m.other_mag, 3);
    const std::string gain = source ? "GA" : "GP";
    std::string text = m.unstable ? "UNSTABLE: " + other + " > 1"
                                  : (m.gain_db ? gain + " = " + fixed(*m.gain_db, 2) + " dB" : gain + ": none") + "    " + other;
    if (m.nf_db) text += "    NF = " + fixed(*m.nf_db, 2) + " dB";
    c.add("", text);
}

double plane_legend(std::string& out, const Plane& p, double x, double top, bool source, const ChartAnalysis& a) {
    Column c{x, top, ""};
    stability_lines(c, p, source);
    c.add(swatch(x, c.y, draw::palette::GAIN, "1.8"),
          std::string(source ? "Available gain GA: " : "Operating power gain GP: ") + level_list(p.gain));
    if (source) {
        if (a.values.noise) {
            c.add(swatch(x, c.y, draw::palette::NOISE, "1.8", "7 4"), "Noise figure: " + level_list(a.noise));
            c.add(dot(x, c.y, draw::palette::NOISE, a.gamma_opt_unstable),
                  "\u0393opt = " + point_values(*a.gamma_opt) + (a.gamma_opt_unstable ? " (minimum NF), UNSTABLE" : " (minimum noise figure)"));
        } else {
            c.add("", "No noise circles: the file has no noise data at this frequency");
        }
    }
    const std::string match = source ? "\u0393MS" : "\u0393ML";
    if (p.match) c.add(dot(x, c.y, draw::palette::MATCH), match + " = " + point_values(*p.match) + " (conjugate match)");
    else c.add("", "No " + match + ": not unconditionally stable");
    const auto& marked = source ? a.marked_source : a.marked_load;
    if (marked) marked_lines(c, *marked, source);
    out += c.out;
    return c.y - LINE;
}

std::string between_text(const std::array<double, 2>& f) {
    return "INTERPOLATED BETWEEN " + draw::frequency_text(f[0]) + " AND " + draw::frequency_text(f[1]);
}

struct FigureLine {
    std::string text;
    bool marked_pair = false;  // what the marked terminations give together
};

std::vector<FigureLine> figure_lines(const ChartAnalysis& a, const ChartRequest& r) {
    const BandValues& v = a.values;
    // The picture is 1160 wide and the line starts at 40: a longer path gives way.
    const std::string file = "File: ";
    std::vector<FigureLine> lines{{file + draw::fitted_path(r.file, 14, 1080 - draw::text_width(file, 14))}};
    std::string f = "F = " + draw::frequency_text(r.freq_hz);
    if (a.between) f += "    " + between_text(*a.between);
    lines.push_back({f + "    NORMALISED TO 50 OHMS"});
    // The noise rows said apart only where they lie elsewhere than the S-parameters' points.
    if (a.noise_between && a.noise_between != a.between) lines.push_back({"Noise parameters " + between_text(*a.noise_between)});
    std::string k = "K = " + (v.k ? fixed(*v.k, 4) : std::string("none (S12 S21 = 0)")) +
                    "    \u03bc = " + (v.mu ? fixed(*v.mu, 4) : std::string("none")) +
                    "    |\u0394| = " + fixed(v.delta_mag, 4);
    if (v.stable && v.mag_db) k += "    MAG = " + fixed(*v.mag_db, 2) + " dB (unconditionally stable)";
    else if (v.msg_db) k += "    MSG = " + fixed(*v.msg_db, 2) + " dB (not unconditionally stable)";
    else k += v.stable ? "    unconditionally stable" : "    not unconditionally stable";
    if (v.noise) k += "    NFmin = " + fixed(v.noise->nfmin_db, 2) + " dB";
    lines.push_back({k});
    if (a.marked_source && a.marked_load) {
        // A gain has no meaning where the amplifier may oscillate.
        const bool unstable = a.marked_source->unstable || a.marked_load->unstable;
        const std::string gt = a.marked_gt_db ? "GT = " + fixed(*a.marked_gt_db, 2) + " dB" : std::string("GT: none");
        lines.push_back({"With \u0393S and \u0393L as marked: " + (unstable ? std::string("UNSTABLE") : gt), true});
    }
    return lines;
}

// The line of the marked pair carries its GT for scripts.
std::string figure_line(const FigureLine& line, double y, const ChartAnalysis& a) {
    draw::Element t = draw::text_at(40, y);
    if (line.marked_pair) t.attr("class", "marked-pair");
    if (line.marked_pair && a.marked_gt_db) t.number("data-gt-db", *a.marked_gt_db);
    return t.attr("font-size", "14").text(line.text);
}

}  // namespace

ChartLegend smith_chart_legend(const ChartAnalysis& a, const ChartRequest& r, double top) {
    std::string out = draw::group("legend").open();
    const double left = plane_legend(out, a.source, 40, top, true, a), right = plane_legend(out, a.load, 600, top, false, a);
    double y = std::max(left, right) + 36;
    for (const FigureLine& line : figure_lines(a, r)) {
        out += figure_line(line, y, a);
        y += FIGURE_LINE;
    }
    return {out + draw::group_end(), y - FIGURE_LINE};
}

}  // namespace kestrel::band
