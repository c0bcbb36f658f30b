#include "cli/band_run.h"

#include <cstdio>
#include <iostream>

#include "band/band_notes.h"
#include "band/band_plot.h"
#include "band/band_report.h"
#include "band/smith_chart.h"
#include "cli/design_outputs.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "console/file_bytes.h"
#include "console/visible_text.h"
#include "draw/frequency_text.h"

namespace kestrel::cli {
namespace {

// What was done to the file's data, where the output itself cannot say it.
void put_notes(const Request& r, const band::BandSource& s) {
    for (const band::FileNote& note : band::file_notes(s))
        std::cerr << "kestrel: " << console::visible_text(r.file) << ": note: " << note.message << "\n";
}

// The error's message when the frequency lies outside the file.
std::optional<std::string> outside(const Request& r, const band::BandSource& s, const FrequencyArg& f) {
    return cli::outside(r.file, s, f.hz(s.unit_hz));
}

int write_out(const Request& r, const std::string& text) {
    Output out(r.file_of(MAIN_OUTPUT));
    if (!out.open()) return file_error(out.error());
    out.write(text);
    if (!out.finish()) return file_error(out.error());
    return 0;
}

int write_band(const Request& r, const band::BandSource& s, band::PointRange range) {
    Output out(r.file_of(MAIN_OUTPUT));
    if (!out.open()) return file_error(out.error());
    const band::TextSink sink = [&out](std::string_view text) { out.write(text); };
    if (r.csv) band::write_band_csv(s, range, sink);
    else band::write_band_report(s, r.file, range, sink);
    if (!out.finish()) return file_error(out.error());
    if (r.csv) put_notes(r, s);
    return 0;
}

int run_band_or_plot(const Request& r, const band::BandSource& s) {
    for (const auto* f : {&r.from, &r.to})
        if (*f)
            if (auto error = outside(r, s, **f)) return file_error(*error);
    const double from = r.from ? r.from->hz(s.unit_hz) : s.points.front().freq_hz;
    const double to = r.to ? r.to->hz(s.unit_hz) : s.points.back().freq_hz;
    if (from > to) return usage_error("'--from' is above '--to'");
    const band::PointRange range = band::points_between(s, from, to);
    if (r.mode == Mode::plot) {
        if (range.last - range.first < 2)
            return file_error(r.file + ": fewer than 2 points from " + in_unit(s, from) + " to " + in_unit(s, to));
        return write_out(r, band::band_plot_svg(s, r.file, range));
    }
    if (range.first == range.last)
        return file_error(r.file + ": no point from " + in_unit(s, from) + " to " + in_unit(s, to));
    return write_band(r, s, range);
}

int run_chart(const Request& r, const band::BandSource& s) {
    if (auto error = outside(r, s, *r.at)) return file_error(*error);
    band::ChartRequest c{r.file, r.at->hz(s.unit_hz), r.gain_db, r.nf_db, r.mark_source, r.mark_load};
    return write_out(r, band::smith_chart_svg(s, c));
}

}  // namespace

int run_band(const Request& r) {
    const band::SourceRead read = band::read_band_source(r.file);
    if (!read.source) return source_error(read.error);
    // Replacing the input with its own report would lose the data.
    const std::string output = r.file_of(MAIN_OUTPUT);
    if (!output.empty() && console::file_identity(output) == read.file)
        return usage_error("the output file '" + output + "' is the input file '" + r.file + "'");
    return r.mode == Mode::chart ? run_chart(r, *read.source) : run_band_or_plot(r, *read.source);
}

}  // namespace kestrel::cli
