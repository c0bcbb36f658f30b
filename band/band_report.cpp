// The band report for people: a heading, one row per point in the file's
// unit, and a summary of where the device is not unconditionally stable.
#include <cmath>

#include "console/number_text.h"
#include "band/band.h"
#include "band/band_report.h"

namespace kestrel::band {
namespace {

constexpr int FREQ_WIDTH = 12, WIDTH = 9;

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A number in the program's text, rounded to `decimals` places for the table.
std::string shown(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    if (!std::isfinite(rounded) || std::fabs(rounded) > 3e38) return "-";
    return console::number_text(static_cast<float>(rounded));
}

std::string shown(const std::optional<double>& value, int decimals) {
    return value ? shown(*value, decimals) : "-";
}

void column(std::string& line, const std::string& text, int width) {
    if (static_cast<int>(text.size()) < width) line.append(static_cast<std::size_t>(width) - text.size(), ' ');
    else line += ' ';
    line += text;
}

// The frequency in the file's unit, all its digits.
std::string frequency(const BandSource& s, double hz) { return console::number_text(static_cast<float>(hz / s.unit_hz)); }

struct Summary {
    std::size_t points = 0, stable = 0;
    bool in_run = false;
    double run_from = 0, run_to = 0;
    std::optional<double> lowest_mu, highest_mag;
    double lowest_mu_at = 0, highest_mag_at = 0;
    std::string runs;  // the lines of the unstable ranges
};

void close_run(const BandSource& s, Summary& sum) {
    if (!sum.in_run) return;
    const std::string unit = std::string(" ").append(upper(s.unit));
    if (sum.run_from == sum.run_to) sum.runs += "POTENTIALLY UNSTABLE AT" + frequency(s, sum.run_from) + unit + "\n";
    else
        sum.runs += "POTENTIALLY UNSTABLE FROM" + frequency(s, sum.run_from) + " TO" + frequency(s, sum.run_to) + unit + "\n";
    sum.in_run = false;
}

void add(const BandSource& s, const BandValues& v, Summary& sum) {
    const double f = v.point.freq_hz;
    ++sum.points;
    if (v.stable) {
        ++sum.stable;
        close_run(s, sum);
    } else {
        if (!sum.in_run) sum.run_from = f;
        sum.in_run = true;
        sum.run_to = f;
    }
    if (v.mu_load && (!sum.lowest_mu || *v.mu_load < *sum.lowest_mu)) sum.lowest_mu = v.mu_load, sum.lowest_mu_at = f;
    if (v.mag_db && (!sum.highest_mag || *v.mag_db > *sum.highest_mag)) sum.highest_mag = v.mag_db, sum.highest_mag_at = f;
}

std::string row(const BandSource& s, const BandValues& v) {
    std::string line;
    column(line, frequency(s, v.point.freq_hz), FREQ_WIDTH);
    column(line, shown(v.s21_db, 2), WIDTH);
    column(line, shown(v.k, 3), WIDTH);
    column(line, shown(v.mu_load, 3), WIDTH);
    column(line, shown(v.delta_mag, 3), WIDTH);
    column(line, v.stable ? shown(v.mag_db, 2) : shown(v.msg_db, 2), WIDTH);
    line += v.stable || !v.msg_db ? ' ' : '*';
    column(line, shown(v.gumax_db, 2), WIDTH);
    column(line, v.noise ? shown(v.noise->nfmin_db, 2) : "-", WIDTH);
    return line + "\n";
}

std::string heading(const BandSource& s, const std::string& file, PointRange range) {
    std::string text = "KESTREL BAND REPORT\n";
    text += "FILE: " + file + "\n";
    std::string reference = console::number_text(static_cast<float>(s.reference));
    if (s.per_port()) reference += " AND" + console::number_text(static_cast<float>(s.reference2));
    text += "UNIT: " + upper(s.unit) + "   REFERENCE:" + reference +
            " OHMS   POINTS: " + std::to_string(range.last - range.first) + " OF " + std::to_string(s.points.size()) +
            "   NOISE ROWS: " + std::to_string(s.noise.size()) + "\n";
    if (!s.converted_from.empty()) text += s.converted_from + " PARAMETERS CONVERTED TO S PARAMETERS (50 OHMS)\n";
    // Comments carry no data: say so, rather than mislead in silence.
    if (s.port_impedance_comments)
        text += "PORT IMPEDANCE COMMENTS NOT APPLIED: DATA TAKEN AS REFERRED TO" + reference + " OHMS\n";
    text += "\n";
    std::string labels;
    column(labels, "FREQ " + upper(s.unit), FREQ_WIDTH);
    for (const char* label : {"S21 DB", "K", "MU", "|DELTA|", "MAG DB"}) column(labels, label, WIDTH);
    labels += ' ';
    for (const char* label : {"GUMAX DB", "NFMIN DB"}) column(labels, label, WIDTH);
    return text + labels + "\n";
}

std::string closing(const BandSource& s, Summary& sum) {
    close_run(s, sum);
    const std::string unit = std::string(" ").append(upper(s.unit));
    std::string text = "\n* MSG (MAXIMUM STABLE GAIN): NOT UNCONDITIONALLY STABLE THERE\n\n";
    text += "UNCONDITIONALLY STABLE AT " + std::to_string(sum.stable) + " OF " + std::to_string(sum.points) +
            " FREQUENCIES\n" + sum.runs;
    if (sum.lowest_mu) text += "LOWEST MU =" + shown(*sum.lowest_mu, 3) + " AT" + frequency(s, sum.lowest_mu_at) + unit + "\n";
    if (sum.highest_mag)
        text += "HIGHEST MAG =" + shown(*sum.highest_mag, 2) + " DB AT" + frequency(s, sum.highest_mag_at) + unit + "\n";
    else
        text += "NO MAG: NOT UNCONDITIONALLY STABLE AT ANY FREQUENCY\n";
    return text;
}

}  // namespace

void WriteBandReport(const BandSource& source, const std::string& file, PointRange range, BandOutput& out) {
    out.write(heading(source, file, range));
    NoiseCursor noise(source.noise);
    Summary sum;
    for (std::size_t i = range.first; i < range.last; ++i) {
        const BandPoint& point = source.points[i];
        const BandValues v = analyse_point(point, noise.at(point.freq_hz));
        out.write(row(source, v));
        add(source, v, sum);
    }
    out.write(closing(source, sum));
}

}  // namespace kestrel::band
