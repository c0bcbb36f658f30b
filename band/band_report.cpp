// The band report for people: a heading, one row per point in the file's
// unit, and a summary of where the device is not unconditionally stable.
#include <cmath>
#include <deque>

#include "band/band.h"
#include "band/band_notes.h"
#include "band/band_report.h"
#include "console/table_text.h"
#include "console/visible_text.h"
#include "draw/frequency_text.h"

namespace kestrel::band {
namespace {

constexpr int FREQ_WIDTH = 12, COLUMN_WIDTH = 9;
constexpr std::size_t PIECE = 1 << 16;  // bytes of text handed on at a time

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

using console::table::column;
using console::table::shown;

// The report's frequencies: in the file's unit, with the digits the file
// wrote (more only where two points need them to differ), in the
// program's number style (a blank for the sign, no zero before the point).
struct Frequencies {
    double unit_hz = 1;
    int digits = draw::FILE_DIGITS;
    std::string unit;  // " MHZ"
    std::string operator()(double hz) const {
        const std::string text = draw::frequency_digits(hz / unit_hz, digits);
        return std::string(1, ' ').append(text, text.rfind("0.", 0) == 0 ? 1 : 0);
    }
};

Frequencies frequencies(const BandSource& s, PointRange range) {
    Frequencies f{s.unit_hz, draw::FILE_DIGITS, std::string(1, ' ').append(upper(s.unit))};
    for (std::size_t i = range.first + 1; i < range.last; ++i)
        f.digits = std::max(f.digits, draw::digits_apart(s.points.freq_hz(i - 1) / s.unit_hz, s.points.freq_hz(i) / s.unit_hz));
    return f;
}

// A range of frequencies where the device is not unconditionally stable.
struct Run {
    double from = 0, to = 0;
};

struct Summary {
    std::size_t points = 0, stable = 0;
    bool in_run = false, starred = false;
    Run run;
    std::optional<double> lowest_mu, highest_mag;
    double lowest_mu_at = 0, highest_mag_at = 0;
    // The unstable ranges, written after the rows: two numbers each (a
    // file's points may make millions of them), in blocks, never copied.
    std::deque<Run> runs;
};

void close_run(Summary& sum) {
    if (!sum.in_run) return;
    sum.runs.push_back(sum.run);
    sum.in_run = false;
}

std::string run_line(const Frequencies& f, const Run& run) {
    if (run.from == run.to) return "POTENTIALLY UNSTABLE AT" + f(run.from) + f.unit + "\n";
    return "POTENTIALLY UNSTABLE FROM" + f(run.from) + " TO" + f(run.to) + f.unit + "\n";
}

// A row shows MSG, starred, where the device is not unconditionally stable.
bool starred(const BandValues& v) { return !v.stable && v.msg_db; }

void add(const BandValues& v, Summary& sum) {
    const double f = v.point.freq_hz;
    ++sum.points;
    sum.starred = sum.starred || starred(v);
    if (v.stable) {
        ++sum.stable;
        close_run(sum);
    } else {
        if (!sum.in_run) sum.run.from = f;
        sum.in_run = true;
        sum.run.to = f;
    }
    if (v.mu && (!sum.lowest_mu || *v.mu < *sum.lowest_mu)) sum.lowest_mu = v.mu, sum.lowest_mu_at = f;
    if (v.mag_db && (!sum.highest_mag || *v.mag_db > *sum.highest_mag)) sum.highest_mag = v.mag_db, sum.highest_mag_at = f;
}

std::string row(const Frequencies& f, const BandValues& v) {
    std::string line;
    column(line, f(v.point.freq_hz), FREQ_WIDTH);
    column(line, shown(v.s21_db, 2), COLUMN_WIDTH);
    column(line, shown(v.k, 3), COLUMN_WIDTH);
    column(line, shown(v.mu, 3), COLUMN_WIDTH);
    column(line, shown(v.delta_mag, 3), COLUMN_WIDTH);
    column(line, v.stable ? shown(v.mag_db, 2) : shown(v.msg_db, 2), COLUMN_WIDTH);
    line += starred(v) ? '*' : ' ';
    column(line, shown(v.gumax_db, 2), COLUMN_WIDTH);
    column(line, v.noise ? shown(v.noise->nfmin_db, 2) : "-", COLUMN_WIDTH);
    return line + "\n";
}

std::string heading(const BandSource& s, const std::string& file, PointRange range) {
    std::string text = "KESTREL BAND REPORT\n";
    text += "FILE: " + console::visible_text(file) + "\n";
    text += "UNIT: " + upper(s.unit) + "   REFERENCE:" + reference_text(s) + " OHMS   POINTS: " +
            std::to_string(range.last - range.first) + " OF " + std::to_string(s.points.size()) +
            "   NOISE ROWS: " + std::to_string(s.noise.size()) + "\n";
    for (const FileNote& note : file_notes(s))
        if (!note.heading.empty()) text += note.heading + "\n";
    text += "\n";
    std::string labels;
    column(labels, "FREQ " + upper(s.unit), FREQ_WIDTH);
    for (const char* label : {"S21 DB", "K", "MU", "|DELTA|", "MAG DB"}) column(labels, label, COLUMN_WIDTH);
    labels += ' ';
    for (const char* label : {"GUMAX DB", "NFMIN DB"}) column(labels, label, COLUMN_WIDTH);
    return text + labels + "\n";
}

// The summary, the unstable ranges a piece at a time.
void write_closing(const Frequencies& f, Summary& sum, const TextSink& out) {
    close_run(sum);
    std::string text = "\n";
    if (sum.starred) text += "* MSG (MAXIMUM STABLE GAIN): NOT UNCONDITIONALLY STABLE THERE\n\n";
    text += "UNCONDITIONALLY STABLE AT " + std::to_string(sum.stable) + " OF " + std::to_string(sum.points) +
            " FREQUENCIES\n";
    for (const Run& run : sum.runs) {
        text += run_line(f, run);
        if (text.size() >= PIECE) {
            out(text);
            text.clear();
        }
    }
    if (sum.lowest_mu) text += "LOWEST MU =" + shown(*sum.lowest_mu, 3) + " AT" + f(sum.lowest_mu_at) + f.unit + "\n";
    if (sum.highest_mag)
        text += "HIGHEST MAG =" + shown(*sum.highest_mag, 2) + " DB AT" + f(sum.highest_mag_at) + f.unit + "\n";
    else
        text += "NO MAG: NOT UNCONDITIONALLY STABLE AT ANY FREQUENCY\n";
    out(text);
}

}  // namespace

void write_band_report(const BandSource& source, const std::string& file, PointRange range, const TextSink& out) {
    out(heading(source, file, range));
    const Frequencies f = frequencies(source, range);
    NoiseCursor noise(source.noise);
    Summary sum;
    for (std::size_t i = range.first; i < range.last; ++i) {
        const BandPoint point = source.points[i];
        const BandValues v = analyse_point(point, noise.at(point.freq_hz));
        out(row(f, v));
        add(v, sum);
    }
    write_closing(f, sum, out);
}

}  // namespace kestrel::band
