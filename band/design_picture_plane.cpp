// The design picture's source plane: the stabilised transistor at F as the
// band chart draws a plane (its noise and available-gain circles, Γopt and
// ΓMS), the chosen source and the built one marked, and a legend that
// gives each marked point's value.
#include "band/design_picture_plane.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "band/band.h"
#include "band/smith_chart.h"
#include "band/smith_chart_plane.h"
#include "band/smith_chart_texts.h"
#include "design/picture.h"
#include "draw/element.h"
#include "draw/palette.h"
#include "draw/svg.h"
#include "draw/text_extent.h"
#include "twoport/decibel.h"
#include "twoport/reflection.h"

namespace kestrel::band {
namespace {

constexpr double LEGEND_SIZE = 12, LEGEND_LINE = 19;
// Marks nearer than this (pixels) share the room for one tag.
constexpr double CROWD = 10;
// Points nearer than this (in reflection) are one point on the chart.
constexpr double SAME_POINT = 0.005;

ChartAnalysis analysis_of(const design::picture::SourcePlane& p, double hz) {
    const BandPoint point{hz, p.s.m11, p.s.m21, p.s.m12, p.s.m22};
    std::optional<NoiseParameters> noise;
    if (p.noise) noise = noise_parameters(*p.noise);
    return analyse_chart_at(point, noise, {}, {});
}

bool unstable_at(const twoport::Mat2& s, Complex gamma_s) { return !(std::abs(twoport::gamma_out(s, gamma_s)) <= 1); }

// One legend line: its marker (a square, a dot or a stroke) and its text.
struct LegendLine {
    enum class Mark { none, square, dot, line, dashes } mark;
    const char* colour;
    std::string text;
};

std::string legend_mark(const LegendLine& l, double x, double y) {
    switch (l.mark) {
    case LegendLine::Mark::none: return "";
    case LegendLine::Mark::square: return draw::rect(x + 8, y - 9, 10, 10).attr("fill", l.colour).line();
    case LegendLine::Mark::dot: return draw::circle(x + 13, y - 4, 4.5).attr("fill", l.colour).line();
    case LegendLine::Mark::line:
    case LegendLine::Mark::dashes:
        return draw::line(x, y - 4, x + 26, y - 4).attr("stroke", l.colour).attr("stroke-width", "1.8")
            .attr_if("stroke-dasharray", l.mark == LegendLine::Mark::dashes ? "7 4" : "").line();
    }
    return "";
}

std::string levels_text(const std::vector<Level>& levels) {
    std::string out;
    for (const Level& l : levels) {
        if (!l.circle) continue;
        out += (out.empty() ? "" : ", ") + draw::fixed(l.db, 2);
    }
    return out + " dB";
}

std::vector<LegendLine> legend_lines(const design::picture::SourcePlane& p, const ChartAnalysis& a) {
    using M = LegendLine::Mark;
    auto value = [](Complex g) { return polar_text(g) + " = " + impedance_text(g); };
    std::vector<LegendLine> out{{M::none, "", "The stabilised transistor (with its stabiliser as built):"},
                                {M::square, draw::palette::TERMINATION, "\u0393S chosen: " + value(p.gamma_s)}};
    // A point the chosen source hides.
    auto under = [&](Complex g) { return std::string(std::abs(g - p.gamma_s) < SAME_POINT ? " (under \u0393S)" : ""); };
    std::string built = "\u0393S built with standard values" + under(p.gamma_s_built) + ": " + value(p.gamma_s_built) + "; GA " + draw::fixed(p.ga_db, 2) + " dB";
    if (p.nf_db) built += ", NF " + draw::fixed(*p.nf_db, 3) + " dB";
    out.push_back({M::square, draw::palette::FRAME, built});
    if (a.gamma_opt && p.noise)
        out.push_back({M::dot, draw::palette::NOISE, "\u0393opt" + under(*a.gamma_opt) + ": " + value(*a.gamma_opt) +
                                                          "; NFmin " + draw::fixed(twoport::power_db(p.noise->fmin), 3) + " dB"});
    if (a.source.match && a.values.mag_db)
        out.push_back({M::dot, draw::palette::MATCH, "\u0393MS" + under(*a.source.match) + ": " + value(*a.source.match) +
                                                          "; MAG " + draw::fixed(*a.values.mag_db, 2) + " dB"});
    else
        out.push_back({M::dot, draw::palette::MATCH, "No \u0393MS: not unconditionally stable at F"});
    out.push_back({M::line, draw::palette::GAIN, std::string("Available gain GA, ") + (a.gain_from_mag ? "MAG" : "MSG") +
                                                     " \u2212 1, 2, 3 dB: " + levels_text(a.source.gain)});
    if (!a.noise.empty()) out.push_back({M::dashes, draw::palette::NOISE, "Noise figure, NFmin + 0.25, 0.5, 1, 2 dB: " + levels_text(a.noise)});
    return out;
}

// The text in lines of at most `width` pixels, broken after "; " or ", ".
std::vector<std::string> wrapped(std::string text, double width) {
    std::vector<std::string> lines;
    while (draw::text_width(text, LEGEND_SIZE) > width) {
        std::size_t cut = std::string::npos;
        for (std::size_t at = text.find_first_of(";,"); at != std::string::npos; at = text.find_first_of(";,", at + 1))
            if (draw::text_width(text.substr(0, at + 1), LEGEND_SIZE) <= width) cut = at;
        if (cut == std::string::npos) break;
        lines.push_back(text.substr(0, cut + 1));
        text = "   " + text.substr(text.find_first_not_of(' ', cut + 1));
    }
    lines.push_back(text);
    return lines;
}

// The marks as they are drawn: the built source, Γopt and ΓMS, the chosen
// source on top. A tag only where its mark stands `crowd` pixels clear of
// the marks tagged before it (the chosen source's first, then Γopt, ΓMS,
// the built source): a crowd of tags round one spot finds no room, and the
// legend gives every value.
void arrange_marks(PlaneDrawing& plane, const PlaneMark& chosen, const PlaneMark& built, double crowd) {
    std::vector<PlaneMark> marks{built};
    marks.insert(marks.end(), plane.marks.begin(), plane.marks.end());
    marks.push_back(chosen);
    std::vector<PlaneMark*> order{&marks.back()};
    for (std::size_t k = 1; k + 1 < marks.size(); ++k) order.push_back(&marks[k]);
    order.push_back(&marks.front());
    std::vector<Complex> tagged;
    for (PlaneMark* m : order) {
        for (const Complex& g : tagged)
            if (std::abs(m->gamma - g) * plane.view.scale < crowd) m->tag.clear();
        if (!m->tag.empty()) tagged.push_back(m->gamma);
    }
    plane.marks = std::move(marks);
}

// The legend's lines, wrapped to the width of the plane's box.
std::vector<std::pair<const LegendLine*, std::string>> legend_pieces(const std::vector<LegendLine>& lines, double width) {
    std::vector<std::pair<const LegendLine*, std::string>> out;
    for (const LegendLine& l : lines) {
        bool first = true;
        for (std::string& piece : wrapped(l.text, width - 34)) out.push_back({first ? &l : nullptr, std::move(piece)}), first = false;
    }
    return out;
}

PlaneMark built_mark(const design::picture::SourcePlane& p) {
    PlaneMark built = termination_mark("gamma-s-built", "built", p.gamma_s_built, unstable_at(p.s, p.gamma_s_built));
    built.numbers = {{"ga-db", p.ga_db}};
    if (p.nf_db) built.numbers.push_back({"nf-db", *p.nf_db});
    built.colour = draw::palette::FRAME;
    return built;
}

}  // namespace

std::string design_source_plane(const design::Design& d, const design::BandInput& band, const design::picture::Box& box) {
    const design::picture::SourcePlane p = design::picture::source_plane(d, band);
    const ChartAnalysis a = analysis_of(p, band.freq_hz[d.f_index]);
    const std::vector<LegendLine> lines = legend_lines(p, a);
    const auto pieces = legend_pieces(lines, box.right - box.left);
    // The chart as large as the box leaves room for, with its grid's numbers round it.
    const double legend = static_cast<double>(pieces.size()) * LEGEND_LINE + 18;
    const double radius = std::min((box.right - box.left) / 2 / 1.13, (box.bottom - box.top - legend) / 2.23);
    const draw::ChartView view{(box.left + box.right) / 2, box.top + 1.1 * radius, radius};
    PlaneDrawing plane = source_plane_drawing(a, view, "design-source-plane");
    arrange_marks(plane, termination_mark("gamma-s", "\u0393S", p.gamma_s, unstable_at(p.s, p.gamma_s)), built_mark(p), CROWD);
    std::string out = smith_plane_svg(plane) + draw::group("plane-legend").open();
    double y = view.cy + 1.13 * radius + 18;
    for (const auto& [line, piece] : pieces) {
        if (line) out += legend_mark(*line, box.left, y);
        out += draw::text_at(box.left + 34, y).px("font-size", LEGEND_SIZE).text(piece);
        y += LEGEND_LINE;
    }
    return out + draw::group_end();
}

}  // namespace kestrel::band
