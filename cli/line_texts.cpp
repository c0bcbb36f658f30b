#include "cli/line_texts.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "console/number_text.h"
#include "console/table_text.h"
#include "draw/frequency_text.h"
#include "lines/synthesis.h"
#include "numeric/shortest_text.h"
#include "twoport/decibel.h"

namespace kestrel::cli {
namespace {

using console::table::column;
using console::table::shown;

constexpr int FREQ_WIDTH = 12, COLUMN_WIDTH = 9;

std::string line_upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

double degrees(const std::complex<double>& z) { return std::arg(z) * 180 / std::numbers::pi; }

// A length in the report: millimetres (micrometres for the metal), in the
// program's number text.
std::string mm(double metres, int decimals) { return shown(metres * 1e3, decimals) + " MM"; }

std::string substrate_lines(const lines::Substrate& s) {
    const bool wideband = s.dielectric == lines::Dielectric::svensson;
    std::string text = "SUBSTRATE: ER" + shown(s.er, 4) + "   H" + mm(s.h, 4) + "   TAND" + shown(s.tand, 5);
    text += wideband ? "   WIDEBAND (SVENSSON), AT " + line_upper(draw::frequency_text(s.er_at_hz)) + "\n" : "   CONSTANT\n";
    text += "METAL: T" + shown(s.t * 1e6, 2) + " UM   RHO" + console::number_text(static_cast<float>(s.rho)) +
            " OHM M   ROUGH" + shown(s.rough * 1e6, 3) + " UM\n";
    return text;
}

// The rows' frequencies in the unit of the highest, with the digits that
// tell the points apart, without the zero before the point.
struct RowFrequency {
    draw::DisplayUnit unit;
    int digits = 6;
    std::string operator()(double hz) const {
        const std::string text = draw::frequency_digits(hz / unit.hz, digits);
        return text.rfind("0.", 0) == 0 ? text.substr(1) : text;
    }
};

RowFrequency row_frequency(const std::vector<LinePoint>& points) {
    RowFrequency f{draw::display_unit(points.back().line.f_hz), 6};
    for (std::size_t i = 1; i < points.size(); ++i)
        f.digits = std::max(f.digits, draw::digits_apart(points[i - 1].line.f_hz / f.unit.hz, points[i].line.f_hz / f.unit.hz));
    return f;
}

bool line_fits(double value) { return std::isfinite(value) && std::fabs(value) <= static_cast<double>(FLT_MAX); }

}  // namespace

const char* const LINE_CSV_HEADER = "freq_hz,s11_mag,s11_deg,s21_mag,s21_deg,z0_ohm,eeff,loss_db_per_m\n";

std::vector<LinePoint> line_points(const Request& r) {
    const LineRequest& l = r.line;
    const double from = r.from->hz(1), to = r.to->hz(1);
    std::vector<LinePoint> points;
    for (std::size_t i = 0; i < l.points; ++i) {
        const double f = l.points == 1 ? from : from + (to - from) * static_cast<double>(i) / static_cast<double>(l.points - 1);
        const lines::LineAt line = lines::line_at(l.substrate, *l.width, f);
        points.push_back({line, lines::line_s(line, *l.length)});
    }
    return points;
}

std::string line_report(const LineRequest& l, const std::vector<LinePoint>& points) {
    const lines::LineAt& first = points.front().line;
    std::string text = "KESTREL MICROSTRIP LINE\n" + substrate_lines(l.substrate);
    text += "LINE: W" + mm(*l.width, 4) + "   L" + mm(*l.length, 4) + "   REFERENCE: 50 OHMS   POINTS: " +
            std::to_string(points.size()) + "\n";
    text += "AT " + line_upper(draw::frequency_text(first.f_hz)) + ": Z0" + shown(first.z0, 2) + " OHMS   EEFF" +
            shown(first.eeff, 4) + "\n\n";
    const RowFrequency freq = row_frequency(points);
    std::string labels;
    column(labels, "FREQ " + line_upper(freq.unit.name), FREQ_WIDTH);
    for (const char* label : {"S11 DB", "S11 DEG", "S21 DB", "S21 DEG"}) column(labels, label, COLUMN_WIDTH);
    text += labels + "\n";
    for (const LinePoint& p : points) {
        std::string row;
        column(row, freq(p.line.f_hz), FREQ_WIDTH);
        column(row, shown(twoport::power_db(std::norm(p.s.m11)), 2), COLUMN_WIDTH);
        column(row, shown(degrees(p.s.m11), 1), COLUMN_WIDTH);
        column(row, shown(twoport::power_db(std::norm(p.s.m21)), 3), COLUMN_WIDTH);
        column(row, shown(degrees(p.s.m21), 2), COLUMN_WIDTH);
        text += row + "\n";
    }
    return text;
}

std::string line_csv(const std::vector<LinePoint>& points) {
    std::string text = LINE_CSV_HEADER;
    for (const LinePoint& p : points) {
        const double loss = 20 / std::log(10.0) * (p.line.alpha_c + p.line.alpha_d);
        bool first = true;
        for (double v : {p.line.f_hz, std::abs(p.s.m11), degrees(p.s.m11), std::abs(p.s.m21), degrees(p.s.m21), p.line.z0,
                         p.line.eeff, loss}) {
            if (!first) text += ',';
            // An empty field where a value has no finite result, as the band's CSV.
            if (std::isfinite(v)) numeric::append_shortest(text, v);
            first = false;
        }
        text += '\n';
    }
    return text;
}

std::string line_touchstone(const LineRequest& l, const std::vector<LinePoint>& points, std::string& refusal) {
    std::string text = "! microstrip line W " + numeric::shortest_text(*l.width * 1e3) + " mm, L " +
                       numeric::shortest_text(*l.length * 1e3) + " mm, ports of 50 ohms\n# HZ S MA R 50\n";
    double last = 0;
    for (const LinePoint& p : points) {
        // A reader takes a frequency not above the last for a noise row.
        if (!(p.line.f_hz > last)) {
            refusal = "two points at " + draw::frequency_text(p.line.f_hz) +
                      ", closer than a file's number tells apart: no file written";
            return "";
        }
        last = p.line.f_hz;
        std::string row;
        numeric::append_shortest(row, p.line.f_hz);
        bool ok = line_fits(p.line.f_hz);
        for (const std::complex<double>& s : {p.s.m11, p.s.m21, p.s.m12, p.s.m22}) {
            ok = ok && line_fits(std::abs(s)) && line_fits(degrees(s));
            row += ' ';
            numeric::append_shortest(row, std::abs(s));
            row += ' ';
            numeric::append_shortest(row, degrees(s));
        }
        if (!ok) {
            refusal = "the line's S-parameters at " + draw::frequency_text(p.line.f_hz) +
                      " are not finite or too large for a Touchstone file: no file written";
            return "";
        }
        text += row + '\n';
    }
    return text;
}

std::string width_report(const LineRequest& l, double f_hz, double width) {
    const lines::LineAt line = lines::line_at(l.substrate, width, f_hz);
    const double quarter = lines::length_for_angle(l.substrate, width, 90, f_hz);
    std::string text = "KESTREL MICROSTRIP LINE\n" + substrate_lines(l.substrate);
    text += "FOR" + shown(*l.z0, 2) + " OHMS AT " + line_upper(draw::frequency_text(f_hz)) + ":\n\n";
    text += "WIDTH:" + mm(width, 4) + "   (W/H" + shown(width / l.substrate.h, 4) + ")\n";
    text += "QUARTER WAVE:" + mm(quarter, 4) + "\n";
    text += "EEFF:" + shown(line.eeff, 4) + "\n";
    return text;
}

}  // namespace kestrel::cli
