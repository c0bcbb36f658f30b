// The design side over arbitrary bytes: the first line is the command
// line, its first word the file's name and the rest its options (words
// between spaces), the bytes after it the file. A design that is made
// gives all its outputs in memory, whatever the options ask for: a report
// and a netlist and .s2p whose text shows the name as the terminal may
// (valid UTF-8 and no control byte but the line ends), one subcircuit line
// naming no ground, a CSV of one line per frequency, a picture that is
// well-formed XML. A tolerance run is cut to a few samples (its loop is
// the same at any count).
#include <algorithm>
#include <cctype>

#include "band/band_source.h"
#include "band/design_picture.h"
#include "band/design_source.h"
#include "cli/command_line.h"
#include "cli/messages.h"
#include "console/visible_text.h"
#include "design/outputs.h"
#include "design/spice_bench.h"
#include "fuzz/check.h"
#include "fuzz/common/xml_check.h"
#include "numeric/utf8.h"

namespace fuzz {
namespace {

using namespace kestrel;

constexpr int DESIGN_FUZZ_SAMPLES = 8;

std::vector<std::string> design_words(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i <= line.size();) {
        const std::size_t end = std::min(line.find(' ', i), line.size());
        words.emplace_back(line.substr(i, end - i));
        i = end + 1;
    }
    return words;
}

// Valid UTF-8 with no C0 control but the line feed, no DEL, no C1 control.
bool design_text_shows_safely(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const numeric::Utf8Sequence s = numeric::utf8_at(text, i);
        if (s.length == 0 || (s.code < 0x20 && s.code != '\n') || (s.code >= 0x7F && s.code <= 0x9F)) return false;
        i += s.length;
    }
    return true;
}

std::string folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void check_netlist(const std::string& netlist, const std::string& name, const std::string& where) {
    FUZZ_CHECK(design_text_shows_safely(netlist), where);
    const std::size_t ends = netlist.rfind("\n.ends ");
    FUZZ_CHECK(ends != std::string::npos && netlist.find('\n', ends + 1) == netlist.size() - 1, where);
    std::size_t lines = 0;
    std::string subcircuit;
    for (std::size_t at = 0; (at = netlist.find("\nX1 ", at)) != std::string::npos; ++at, ++lines) {
        const std::size_t end = netlist.find('\n', at + 1);
        subcircuit = netlist.substr(netlist.rfind(' ', end) + 1, end - netlist.rfind(' ', end) - 1);
    }
    FUZZ_CHECK(lines == 1 && subcircuit == design::device_name(name), where + " " + subcircuit);
    FUZZ_CHECK(folded(subcircuit) != "0" && folded(subcircuit) != "gnd", where);
}

void check_design_outputs(const cli::Request& r, const design::Design& d, const design::BandInput& band,
                          const std::string& where) {
    const std::string shown = console::visible_text(band.file);
    const std::string report = design::design_report(d, band);
    FUZZ_CHECK(report.find("FILE: " + shown + "\n") != std::string::npos && design_text_shows_safely(report), where);
    const std::string csv = design::design_csv(d);
    FUZZ_CHECK(csv.rfind(design::DESIGN_CSV_HEADER, 0) == 0, where);
    FUZZ_CHECK(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) == d.response.size() + 1, where);
    const std::string amplifier = design::amplifier_name("amp.cir", band);
    check_netlist(design::design_netlist(d, band, amplifier), band.file, where + " netlist");
    const std::string deck = design::design_bench(d, band, amplifier);
    FUZZ_CHECK(deck.size() > 5 && deck.compare(deck.size() - 5, 5, ".end\n") == 0 && design_text_shows_safely(deck),
               where + " bench");
    const std::string s2p = design::design_touchstone(d, band).text;
    FUZZ_CHECK(s2p.rfind("! kestrel --design " + shown + " ", 0) == 0 && design_text_shows_safely(s2p), where);
    const std::string problem = xml_problem(band::design_picture_svg(d, band));
    FUZZ_CHECK(problem.empty(), where + " picture " + problem);
    if (!r.tolerance) return;
    design::ToleranceChoice choice = *r.tolerance;
    choice.samples = std::min(choice.samples, DESIGN_FUZZ_SAMPLES);
    const design::ToleranceRun run = design::tolerance_run(design::amplifier_circuit(d.schematic, design::device_table(band), d.feedback.inductor),
                                                           design::prepare_band(band), d.f_index, choice);
    FUZZ_CHECK(design_text_shows_safely(design::tolerance_report(run, d, band)), where);
    const std::string samples = design::tolerance_csv(run);
    FUZZ_CHECK(static_cast<std::size_t>(std::count(samples.begin(), samples.end(), '\n')) == run.samples.size() + 1,
               where);
}

}  // namespace

void design(std::string_view bytes) {
    const std::size_t line_end = std::min(bytes.find('\n'), bytes.size());
    std::vector<std::string> args = design_words(bytes.substr(0, line_end));
    const std::string name = args.front();
    args.front() = "--design";
    args.insert(args.begin() + 1, name);
    const std::string_view text = bytes.substr(std::min(line_end + 1, bytes.size()));
    const std::string where = shown(bytes);
    const cli::Parsed parsed = cli::parse_command_line(args);
    if (!parsed.request) {
        FUZZ_CHECK(!parsed.usage_error.empty(), where);
        return;
    }
    const cli::Request& r = *parsed.request;
    if (r.mode != cli::Mode::design || !r.at) return;
    const band::SourceRead read = band::parse_band_source(text, r.file);
    if (!read.source) return;
    const band::BandSource& s = *read.source;
    const double at = r.at->hz(s.unit_hz);
    const double from = r.from ? r.from->hz(s.unit_hz) : s.points.front().freq_hz;
    const double to = r.to ? r.to->hz(s.unit_hz) : s.points.back().freq_hz;
    for (double f : {at, from, to})
        if (cli::outside(r.file, s, f)) return;
    if (from > to || at < from || at > to) return;
    const design::DesignOptions& options = r.design;
    const design::BandInput band = band::design_band(s, r.file, band::points_between(s, from, to), at);
    const design::DesignOutcome outcome = design::design_amplifier(band, options);
    if (!outcome.design) {
        FUZZ_CHECK(!outcome.error.empty(), where);
        return;
    }
    check_design_outputs(r, *outcome.design, band, where);
}

}  // namespace fuzz

FUZZ_ENTRY(design)
