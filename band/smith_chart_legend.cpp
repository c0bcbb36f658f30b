// The legend of the Smith charts: what each circle is, the levels with and
// without circles, and the device's figures at the frequency.
#include <cmath>
#include <cstdio>

#include "draw/plot_axis.h"
#include "numeric/shortest_text.h"
#include "band/smith_chart.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

constexpr double LINE = 20;

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::isfinite(value) ? value : 0);
    return buffer;
}

std::string swatch(double x, double y, const std::string& style) {
    return "<line x1=\"" + draw::px(x) + "\" y1=\"" + draw::px(y - 4) + "\" x2=\"" + draw::px(x + 26) + "\" y2=\"" +
           draw::px(y - 4) + "\" " + style + "/>\n";
}

std::string box(double x, double y) {
    return "<rect x=\"" + draw::px(x) + "\" y=\"" + draw::px(y - 11) + "\" width=\"26\" height=\"12\" fill=\"#f6b8b8\" stroke=\"#c00000\" stroke-width=\"0.8\"/>\n";
}

std::string dot(double x, double y, const char* colour) {
    return "<circle cx=\"" + draw::px(x + 13) + "\" cy=\"" + draw::px(y - 4) + "\" r=\"4.5\" fill=\"" + colour + "\"/>\n";
}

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
        out += mark + draw::text(x + 34, y, text);
        y += LINE;
    }
};

std::string plane_legend(const Plane& p, double x, bool source, const ChartAnalysis& a) {
    Column c{x, 580, ""};
    const char* other = source ? "|\u0393out|" : "|\u0393in|";
    const std::string stab_style = "stroke=\"#c00000\" stroke-width=\"2.5\"";
    if (p.stability) {
        c.add(swatch(x, c.y, stab_style), std::string(source ? "Source" : "Load") + " stability circle: " + other + " = 1");
        const Circle& k = *p.stability;
        const double d = std::abs(k.center);
        // Whether the unstable side reaches into the unit circle at all.
        const bool on_chart = p.inside_unstable ? d - k.radius < 1 : d + 1 > k.radius;
        c.add(box(x, c.y), std::string("Shaded: ") + other + " > 1 (" +
                               (!on_chart ? "nowhere on the chart" : p.inside_unstable ? "inside the circle" : "outside the circle") + ")");
    } else {
        c.add(swatch(x, c.y, stab_style), "No stability circle (it is a straight line)");
    }
    c.add(swatch(x, c.y, "stroke=\"#1f4fbf\" stroke-width=\"1.8\""),
          std::string(source ? "Available gain GA: " : "Operating power gain GP: ") + level_list(p.gain));
    if (source) {
        if (a.values.noise) {
            c.add(swatch(x, c.y, "stroke=\"#138a36\" stroke-width=\"1.8\" stroke-dasharray=\"7 4\""),
                  "Noise figure: " + level_list(a.noise));
            c.add(dot(x, c.y, "#138a36"), "\u0393opt (minimum noise figure)");
        } else {
            c.add("", "No noise circles: the file has no noise data at this frequency");
        }
    }
    const std::string match = source ? "\u0393MS" : "\u0393ML";
    if (p.match) c.add(dot(x, c.y, "black"), match + " (simultaneous conjugate match)");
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
    return draw::text(40, 730, line1, "font-size=\"14\"") + draw::text(40, 752, line2, "font-size=\"14\"");
}

}  // namespace

std::string smith_chart_legend(const ChartAnalysis& a, const ChartRequest& r) {
    return "<g class=\"legend\">\n" + plane_legend(a.source, 40, true, a) + plane_legend(a.load, 600, false, a) +
           figures(a, r) + "</g>\n";
}

}  // namespace kestrel::band
