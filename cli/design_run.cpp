#include "cli/design_run.h"

#include <memory>

#include "band/design_source.h"
#include "cli/design_outputs.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/parts_load.h"
#include "console/atomic_file.h"
#include "console/file_bytes.h"

namespace kestrel::cli {
namespace {

struct NamedOutput {
    const DesignOutput* output;
    std::string path;  // empty: standard output
};

// The outputs asked for, in the table's order; the main one always (to
// standard output without -o).
std::vector<NamedOutput> outputs_asked(const Request& r) {
    std::vector<NamedOutput> named;
    for (const DesignOutput& o : design_outputs()) {
        const std::string path = r.file_of(o.option);
        if (!path.empty() || o.option == std::string(MAIN_OUTPUT)) named.push_back({&o, path});
    }
    return named;
}

bool same_file(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const auto one = console::target_identity(a), other = console::target_identity(b);
    return one && other && *one == *other;
}

// Two outputs to one file, under any spelling of its name (./x, a path
// from /, a link), would leave only the last.
std::string two_to_one_file(const std::vector<NamedOutput>& named) {
    for (std::size_t i = 0; i < named.size(); ++i)
        for (std::size_t j = i + 1; j < named.size(); ++j) {
            const std::string &a = named[i].path, &b = named[j].path;
            if (a.empty() || b.empty() || !same_file(a, b)) continue;
            if (a == b) return "two outputs to the same file '" + a + "'";
            return "two outputs to the same file: '" + std::string(named[i].output->option) + " " + a + "' and '" +
                   named[j].output->option + " " + b + "'";
        }
    return "";
}

// All the outputs or none: every text is made first (an output that cannot
// be written refuses the run before any file is touched), each is written
// to its temporary file, and only when every one is complete are they
// renamed; the report (or the CSV) on standard output comes last, so that a
// failed file leaves it untouched.
int write_outputs(const Request& r, const std::vector<NamedOutput>& named, const design::Design& d,
                  const design::BandInput& band) {
    std::vector<DesignText> texts;
    for (const NamedOutput& n : named) {
        texts.push_back(n.output->write(r, d, band));
        if (!texts.back().refusal.empty()) return file_error(n.path + ": " + texts.back().refusal);
    }
    std::vector<std::unique_ptr<Output>> outputs;
    std::vector<Output*> all;
    for (std::size_t i = 0; i < named.size(); ++i) {
        outputs.push_back(std::make_unique<Output>(named[i].path));
        Output& out = *outputs.back();
        if (!out.open()) return file_error(out.error());
        out.write(texts[i].text);
        all.push_back(&out);
    }
    std::string error;
    if (!Output::finish_together(all, error)) return file_error(error);
    for (std::size_t i = 0; i < named.size(); ++i)
        for (const std::string& note : texts[i].notes) file_note(named[i].path.empty() ? r.file : named[i].path, note);
    return 0;
}

}  // namespace

int run_design(const Request& request) {
    const std::vector<NamedOutput> named = outputs_asked(request);
    if (auto error = two_to_one_file(named); !error.empty()) return usage_error(error);
    const band::SourceRead read = band::read_band_source(request.file);
    if (!read.source) return source_error(read.error);
    // Replacing the input with an output would lose the data.
    for (const NamedOutput& n : named)
        if (!n.path.empty() && console::file_identity(n.path) == read.file)
            return usage_error("the output file '" + n.path + "' is the input file '" + request.file + "'");
    // And the parts table too.
    const std::string& table = request.design.parts_name;
    const auto table_file = table != "ideal" && !request.design.table ? console::file_identity(table) : std::nullopt;
    for (const NamedOutput& n : named)
        if (table_file && !n.path.empty() && console::file_identity(n.path) == table_file)
            return usage_error("the output file '" + n.path + "' is the parts table '" + table + "'");
    const band::BandSource& s = *read.source;
    const double at = request.at->hz(s.unit_hz);
    const double from = request.from ? request.from->hz(s.unit_hz) : s.points.front().freq_hz;
    const double to = request.to ? request.to->hz(s.unit_hz) : s.points.back().freq_hz;
    for (double f : {at, from, to})
        if (auto error = outside(request.file, s, f)) return file_error(*error);
    if (from > to) return usage_error("'--from' is above '--to'");
    if (at < from || at > to) return usage_error("'--at' lies outside '--from' to '--to'");
    design::DesignOptions options = request.design;
    const design::BandInput band = band::design_band(s, request.file, band::points_between(s, from, to), at);
    if (options.parts_name != "ideal" && !options.table) {
        const PartsLoad load = load_parts_table(options.parts_name);
        if (!load.table) return file_error(load.error);
        const std::string uncovered =
            measured_coverage(load, options.parts_name, band.freq_hz.front(), band.freq_hz.back());
        if (!uncovered.empty()) return file_error(uncovered);
        options.table = load.table;
        options.measured = load.measured;
    }
    const design::DesignOutcome outcome = design::design_amplifier(band, options);
    if (!outcome.design)
        return outcome.usage ? usage_error(outcome.error) : file_error(request.file + ": " + outcome.error);
    return write_outputs(request, named, *outcome.design, band);
}

}  // namespace kestrel::cli
