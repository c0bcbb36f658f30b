// The legend of the Smith charts: what each circle is, the levels with and
// without circles, and the device's figures at the frequency.
#include "band/smith_chart_legend.h"

#include <cmath>

#include "draw/element.h"
#include "draw/frequency_text.h"
#include "draw/palette.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

constexpr double LINE = 20;

using draw::fixed;

std::string swatch(double x, double y, const char* colour, const char* width, const char* dashes = "") {
    return draw::line(x, y - 4, x + 26, y - 4).attr("stroke", colour).attr("stroke-width", width).attr_if("stroke-dasharray", dashes).line();
}

std::string box(double x, double y) {
    draw::Element e = draw::rect(x, y - 11, 26, 12);
    return e.attr("fill", draw::palette::UNSTABLE).attr("stroke", draw::palette::STABILITY).attr("stroke-width", "0.8").line();
}

std::string dot(double x, double y, const char* colour) { return draw::circle(x + 13, y - 4, 4.5).attr("fill", colour).line(); }

// "12.30, 11.30 dB; no circle: 20.00 dB"
std::string level_list(const std::vector<Level>& levels) {
    std::string with, without;
    for (const Level& l : levels) (l.circle ? with : without) += (l.circle ? with : without).empty() ? fixed(l.db, 2) : ", " + fixed(l.db, 2);
    std::string out = with.empty() ? "" : with + " dB";
    if (!without.empty()) out += (out.empty() ? "" : "; ") + std::string("no circle: ") + without + " dB";
    return out.empty() ? "no levels" : out;
}

struct Column {
    double x, y;
    std::string out;
    void add(const std::string& mark, const std::string& text) {
        out += mark + draw::text_at(x + 34, y).text(text);
        y += LINE;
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

std::string plane_legend(const Plane& p, double x, bool source, const ChartAnalysis& a) {
    Column c{x, 580, ""};
    stability_lines(c, p, source);
    c.add(swatch(x, c.y, draw::palette::GAIN, "1.8"),
          std::string(source ? "Available gain GA: " : "Operating power gain GP: ") + level_list(p.gain));
    if (source) {
        if (a.values.noise) {
            c.add(swatch(x, c.y, draw::palette::NOISE, "1.8", "7 4"), "Noise figure: " + level_list(a.noise));
            c.add(dot(x, c.y, draw::palette::NOISE), "\u0393opt (minimum noise figure)");
        } else {
            c.add("", "No noise circles: the file has no noise data at this frequency");
        }
    }
    const std::string match = source ? "\u0393MS" : "\u0393ML";
    if (p.match) c.add(dot(x, c.y, draw::palette::MATCH), match + " (simultaneous conjugate match)");
    else c.add("", "No " + match + ": not unconditionally stable");
    return c.out;
}

std::string figures(const ChartAnalysis& a, const ChartRequest& r) {
    const BandValues& v = a.values;
    std::string line1 = "File: " + r.file + "    F = " + draw::frequency_text(r.freq_hz);
    std::string line2 = "K = " + (v.k ? fixed(*v.k, 4) : std::string("none (S12 S21 = 0)")) +
                        "    \u03bc = " + (v.mu_load ? fixed(*v.mu_load, 4) : std::string("none")) +
                        "    |\u0394| = " + fixed(v.delta_mag, 4);
    if (v.stable && v.mag_db) line2 += "    MAG = " + fixed(*v.mag_db, 2) + " dB (unconditionally stable)";
    else if (v.msg_db) line2 += "    MSG = " + fixed(*v.msg_db, 2) + " dB (not unconditionally stable)";
    else line2 += v.stable ? "    unconditionally stable" : "    not unconditionally stable";
    if (v.noise) line2 += "    NFmin = " + fixed(v.noise->nfmin_db, 2) + " dB";
    return draw::text_at(40, 730).attr("font-size", "14").text(line1) + draw::text_at(40, 752).attr("font-size", "14").text(line2);
}

}  // namespace

std::string smith_chart_legend(const ChartAnalysis& a, const ChartRequest& r) {
    return draw::group("legend").open() + plane_legend(a.source, 40, true, a) + plane_legend(a.load, 600, false, a) +
           figures(a, r) + draw::group_end();
}

}  // namespace kestrel::band
