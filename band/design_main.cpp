#include "band/design_main.h"

#include <iostream>

#include "band/band_main.h"
#include "band/band_output.h"
#include "band/design_command_line.h"
#include "band/design_picture.h"
#include "band/design_source.h"
#include "band/messages.h"
#include "console/file_bytes.h"
#include "design/outputs.h"
#include "design/spice_bench.h"

namespace kestrel::band {
namespace {

// The report or the CSV; with --tolerance, the report with the run's
// section, or the run's CSV instead of the rows.
std::string main_output(const DesignRequest& r, const design::Design& d, const design::BandInput& band) {
    if (!r.tolerance) return r.csv ? design::design_csv(d) : design::design_report(d, band);
    const design::ToleranceRun run = design::tolerance_run(d.schematic, design::prepare_band(band), d.at, *r.tolerance);
    return r.csv ? design::tolerance_csv(run) : design::design_report(d, band) + design::tolerance_report(run, d, band);
}

// Each output whole or not at all; the report (or the CSV) last, so that a
// failed file leaves standard output untouched.
int write_outputs(const DesignRequest& r, const design::Design& d, const design::BandInput& band) {
    std::vector<std::pair<std::string, std::string>> files;
    // The bench holds the netlist's own subcircuit, under the netlist's name when there is one.
    const std::string amplifier = design::amplifier_name(r.netlist.empty() ? r.bench : r.netlist, band);
    if (!r.netlist.empty()) files.push_back({r.netlist, design::design_netlist(d, band, amplifier)});
    if (!r.bench.empty()) files.push_back({r.bench, design::design_bench(d, band, amplifier)});
    if (!r.s2p.empty()) files.push_back({r.s2p, design::design_touchstone(d, band)});
    if (!r.svg.empty()) files.push_back({r.svg, design_picture_svg(d, band)});
    files.push_back({r.output, main_output(r, d, band)});
    for (const auto& [path, text] : files) {
        BandOutput out(path);
        if (!out.open()) return file_error(out.error());
        out.write(text);
        if (!out.finish()) return file_error(out.error());
    }
    return 0;
}

}  // namespace

int run_design(const std::vector<std::string>& args) {
    const DesignParsed parsed = parse_design_command_line(args);
    if (!parsed.request) return usage_error(parsed.usage_error);
    DesignRequest r = *parsed.request;
    if (r.help) return std::cout << KESTREL_HELP << std::flush ? 0 : 1;
    if (r.version) return std::cout << KESTREL_VERSION << std::flush ? 0 : 1;
    const SourceRead read = read_band_source(r.file);
    if (!read.source) {
        const SourceError& e = read.error;
        return file_error(e.file + ":" + (e.line > 0 ? std::to_string(e.line) + ":" : "") + " " + e.message);
    }
    // Replacing the input with an output would lose the data.
    for (const std::string* out : {&r.output, &r.netlist, &r.bench, &r.s2p, &r.svg})
        if (!out->empty() && console::file_identity(*out) == read.file)
            return usage_error("the output file '" + *out + "' is the input file '" + r.file + "'");
    const BandSource& s = *read.source;
    const double at = r.at.hz(s.unit_hz);
    const double from = r.from ? r.from->hz(s.unit_hz) : s.points.front().freq_hz;
    const double to = r.to ? r.to->hz(s.unit_hz) : s.points.back().freq_hz;
    for (double f : {at, from, to})
        if (auto error = outside(r.file, s, f)) return file_error(*error);
    if (from > to) return usage_error("'--from' is above '--to'");
    if (at < from || at > to) return usage_error("'--at' lies outside '--from' to '--to'");
    r.options.at_hz = at;
    const design::BandInput band = design_band(s, r.file, points_between(s, from, to), at);
    const design::DesignOutcome outcome = design::design_amplifier(band, r.options);
    if (!outcome.design) return outcome.usage ? usage_error(outcome.error) : file_error(r.file + ": " + outcome.error);
    return write_outputs(r, *outcome.design, band);
}

}  // namespace kestrel::band
