#include "cli/match_run.h"

#include <cmath>
#include <memory>

#include "band/load_source.h"
#include "broadband/match_texts.h"
#include "cli/match_picture.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "console/file_bytes.h"
#include "console/visible_text.h"
#include "design/e_series.h"
#include "design/outputs.h"
#include "numeric/constants.h"

namespace kestrel::cli {
namespace {

constexpr double MATCH_TWO_PI = 2 * numeric::PI_DOUBLE;

// The series' neighbours of an exact value, from the design's E-series.
broadband::StandardSeries standard_series(design::Series series) {
    return {[series](double x) {
                const design::StandardValue v = design::nearest_standard(series, x);
                return v.value() > x ? design::below(v).value() : v.value();
            },
            [series](double x) {
                const design::StandardValue v = design::nearest_standard(series, x);
                return v.value() < x ? design::above(v).value() : v.value();
            }};
}

struct Named {
    std::string option, path, text;
};

bool same_output_file(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const auto one = console::target_identity(a), other = console::target_identity(b);
    return one && other && *one == *other;
}

std::string clash(const std::vector<Named>& named, const console::FileIdentity& input, const std::string& file) {
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (named[i].path.empty()) continue;
        if (console::file_identity(named[i].path) == input)
            return "the output file '" + named[i].path + "' is the input file '" + file + "'";
        for (std::size_t j = i + 1; j < named.size(); ++j)
            if (!named[j].path.empty() && same_output_file(named[i].path, named[j].path))
                return "two outputs to the same file: '" + named[i].option + " " + named[i].path + "' and '" +
                       named[j].option + " " + named[j].path + "'";
    }
    return "";
}

// Every text is made first, then the files are written and renamed
// together; standard output comes last.
int write_all(const std::vector<Named>& named) {
    std::vector<std::unique_ptr<Output>> outputs;
    std::vector<Output*> all;
    for (const Named& n : named) {
        outputs.push_back(std::make_unique<Output>(n.path));
        if (!outputs.back()->open()) return file_error(outputs.back()->error());
        outputs.back()->write(n.text);
        all.push_back(outputs.back().get());
    }
    std::string error;
    if (!Output::finish_together(all, error)) return file_error(error);
    return 0;
}

broadband::MatchRequest match_request(const Request& r, const std::vector<broadband::LoadSample>& load, double from,
                                      double to) {
    broadband::MatchRequest m;
    m.load = load;
    m.f1_hz = from;
    m.f2_hz = to;
    m.parts = r.elements;
    // A part's Q holds at the band's centre, or at its top for a lowpass
    // ladder (where its parts matter most).
    const double q_hz = broadband::wants_bandpass(from, to) ? std::sqrt(from * to) : to;
    m.losses = {r.design.q_inductor, r.design.q_capacitor, MATCH_TWO_PI * q_hz};
    if (r.design.series != design::Series::exact) m.series = standard_series(r.design.series);
    return m;
}

std::vector<Named> texts(const Request& r, const broadband::Match& m, const broadband::MatchTexts& t,
                         const std::vector<broadband::LoadSample>& load) {
    std::vector<Named> named;
    if (const std::string p = r.file_of("--netlist"); !p.empty()) named.push_back({"--netlist", p, match_netlist(m, t)});
    if (const std::string p = r.file_of("--s2p"); !p.empty()) named.push_back({"--s2p", p, match_touchstone(m, t)});
    if (const std::string p = r.file_of("--svg"); !p.empty()) named.push_back({"--svg", p, match_picture_svg(m, t, load)});
    named.push_back({"-o", r.file_of("-o"), r.csv ? match_csv(m, t) : match_report(m, t)});
    return named;
}

}  // namespace

int run_match(const Request& r) {
    const band::LoadRead read = band::read_load_source(r.file);
    if (!read.error.empty())
        return file_error(r.file + (read.line > 0 ? ":" + std::to_string(read.line) : "") + ": " + read.error);
    const double from = r.from->hz(read.unit_hz), to = r.to->hz(read.unit_hz);
    if (!(from < to)) return usage_error("'--from' is not below '--to'");
    if (!(from > 0)) return usage_error("'--from' is not above 0");
    if (from < read.points.front().freq_hz || to > read.points.back().freq_hz)
        return file_error(r.file + ": the band lies outside the file's range");
    std::vector<broadband::LoadSample> load, rows;
    for (const band::LoadPoint& p : read.points) {
        load.push_back({MATCH_TWO_PI * p.freq_hz, p.z});
        if (p.freq_hz >= from && p.freq_hz <= to) rows.push_back(load.back());
    }
    const broadband::MatchRequest request = match_request(r, load, from, to);
    const broadband::MatchOutcome outcome = broadband::match_load(request);
    if (!outcome.match) return file_error(r.file + ": " + outcome.error);
    const broadband::MatchTexts t{console::visible_text(r.file),
                                  r.design.series == design::Series::exact ? "exact" : design::series_name(r.design.series),
                                  design::device_name(r.file), r.elements, request.losses, rows};
    const std::vector<Named> named = texts(r, *outcome.match, t, load);
    if (const std::string error = clash(named, read.file, r.file); !error.empty()) return usage_error(error);
    return write_all(named);
}

}  // namespace kestrel::cli
