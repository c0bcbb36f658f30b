// The band side over arbitrary bytes: the first byte gives the length (up
// to 63) of a file name taken from the bytes after it, the rest is the
// file. A file read without error gives a CSV of one complete line per
// point, a report, and a chart and plot that are well-formed XML, none of
// them with "inf" or "nan", and no control byte of the name reaches the
// report or a note.
#include <algorithm>
#include <cstring>

#include "band/band_notes.h"
#include "band/band_plot.h"
#include "band/band_report.h"
#include "band/band_source.h"
#include "band/smith_chart.h"
#include "console/visible_text.h"
#include "fuzz/check.h"
#include "fuzz/common/xml_check.h"

namespace fuzz {
namespace {

using namespace kestrel::band;

bool finite_text(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos;
}

// No byte below 0x20 but the line ends, no DEL, no ESC of the name.
bool terminal_safe(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F; });
}

std::string collected(const std::function<void(const TextSink&)>& write) {
    std::string text;
    write([&text](std::string_view piece) { text.append(piece); });
    return text;
}

void check_csv(const BandSource& s, PointRange all, const std::string& where) {
    const std::string csv = collected([&](const TextSink& out) { write_band_csv(s, all, out); });
    FUZZ_CHECK(csv.rfind(CSV_HEADER, 0) == 0 && csv.back() == '\n', where);
    FUZZ_CHECK(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) == s.points.size() + 1, where);
    FUZZ_CHECK(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), ',')) == 21 * (s.points.size() + 1), where);
    FUZZ_CHECK(finite_text(csv), where);
}

// The name may spell "nan" itself: the values are checked under a plain
// name, the escaping under the name given.
const std::string PLAIN = "file.s2p";

void check_report(const BandSource& s, const std::string& name, PointRange all, const std::string& where) {
    const std::string report = collected([&](const TextSink& out) { write_band_report(s, name, all, out); });
    FUZZ_CHECK(report.find("FILE: " + console::visible_text(name) + "\n") != std::string::npos, where);
    FUZZ_CHECK(terminal_safe(report), where);
    FUZZ_CHECK(finite_text(collected([&](const TextSink& out) { write_band_report(s, PLAIN, all, out); })), where);
    for (const FileNote& note : file_notes(s)) FUZZ_CHECK(terminal_safe(note.message) && !note.message.empty(), where);
}

void check_svg(const std::function<std::string(const std::string&)>& draw, const std::string& name, const std::string& where) {
    const std::string problem = xml_problem(draw(name));
    FUZZ_CHECK(problem.empty(), where + " " + problem);
    FUZZ_CHECK(finite_text(draw(PLAIN)), where);
}

void check_pictures(const BandSource& s, const std::string& name, PointRange all, const std::string& where) {
    const auto& p = s.points;
    if (p.size() >= 2) check_svg([&](const std::string& n) { return band_plot_svg(s, n, all); }, name, where + " plot");
    const double between = p.size() >= 2 ? p[0].freq_hz + (p[1].freq_hz - p[0].freq_hz) / 2 : p[0].freq_hz;
    for (double hz : {p.front().freq_hz, p[p.size() / 2].freq_hz, between})
        check_svg([&](const std::string& n) { return smith_chart_svg(s, ChartRequest{n, hz, {}, {}, Complex(25, 10), Complex(80, -40)}); },
                  name, where + " chart");
}

}  // namespace

void band(std::string_view bytes) {
    const std::size_t length = bytes.empty() ? 0 : std::min<std::size_t>(static_cast<unsigned char>(bytes[0]) % 64, bytes.size() - 1);
    const std::string name(bytes.substr(bytes.empty() ? 0 : 1, length));
    const std::string_view text = bytes.substr(bytes.empty() ? 0 : 1 + length);
    const std::string where = shown(bytes);
    const SourceRead read = parse_band_source(text, name);
    if (!read.source) {
        FUZZ_CHECK(!read.error.message.empty(), where);
        return;
    }
    const BandSource& s = *read.source;
    FUZZ_CHECK(!s.points.empty(), where);
    const PointRange all{0, s.points.size()};
    check_csv(s, all, where);
    check_report(s, name, all, where);
    check_pictures(s, name, all, where);
}

}  // namespace fuzz

FUZZ_ENTRY(band)
