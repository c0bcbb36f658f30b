// The report's section of a tolerance run: what was varied, the spread of
// the amplifier's figures at F over the samples, and how many samples are
// stable at every frequency of the band.
#include <functional>

#include "design/outputs.h"
#include "design/part_sampler.h"
#include "design/report_text.h"
#include "design/summary.h"

namespace design {
namespace {

using report::column;
using report::shown;

constexpr std::size_t LABEL_WIDTH = 42;
constexpr int WIDTH = 10;

std::string spread_line(const std::string& label, const ToleranceRun& run,
                        const std::function<std::optional<double>(const Sample&)>& figure, int decimals) {
    std::vector<double> values;
    values.reserve(run.samples.size());
    for (const Sample& s : run.samples)
        if (const auto v = figure(s)) values.push_back(*v);
    std::string line = "  " + label;
    line.resize(LABEL_WIDTH, ' ');
    const auto sp = spread(std::move(values));
    if (!sp) return line + "   NO NOISE DATA AT F\n";
    for (double v : {sp->min, sp->median, sp->max}) column(line, shown(v, decimals), WIDTH);
    return line + "\n";
}

std::string heading(const ToleranceRun& run, const Design& d) {
    const auto own = series_tolerance(d.options.series);
    const std::string series = own && *own == run.choice.tolerance ? " (" + series_name(d.options.series) + ")" : "";
    const std::string within = run.choice.as_sold ? " ITS TOLERANCE AS SOLD"
                                                  : shown(run.choice.tolerance * 100, 3) + " % OF ITS VALUE" + series;
    std::string text = "UNDER TOLERANCE: EACH PART WITHIN" + within + ", UNIFORMLY\n  " + std::to_string(run.choice.samples) + " SAMPLES FROM SEED " +
                       std::to_string(run.choice.seed) + "\n";
    std::string labels = "  FIGURE";
    labels.resize(LABEL_WIDTH, ' ');
    for (const char* label : {"LOWEST", "MEDIAN", "HIGHEST"}) column(labels, label, WIDTH);
    return text + labels + "\n";
}

}  // namespace

std::string tolerance_report(const ToleranceRun& run, const Design& d, const BandInput& band) {
    const std::string at = " AT " + report::frequency(band, band.freq_hz[d.f_index]) + " " + report::unit(band);
    std::string text(1, '\n');
    text += heading(run, d);
    text += spread_line("GT" + at + ", DB", run, [](const Sample& s) { return s.gt_db; }, 2);
    text += spread_line("NF" + at + ", DB", run, [](const Sample& s) { return s.nf_db; }, 3);
    text += spread_line("INPUT RETURN LOSS" + at + ", DB", run, [](const Sample& s) { return -s.s11_db; }, 2);
    text += spread_line("OUTPUT RETURN LOSS" + at + ", DB", run, [](const Sample& s) { return -s.s22_db; }, 2);
    text += spread_line("LOWEST MU ACROSS THE BAND", run, [](const Sample& s) { return s.mu_min; }, 3);
    text += spread_line("LOWEST MU' ACROSS THE BAND", run, [](const Sample& s) { return s.mu_prime_min; }, 3);
    const double percent = 100.0 * run.stable / run.choice.samples;
    text += "STABLE (MU > 1 AND MU' > 1) AT EVERY FREQUENCY: " + std::to_string(run.stable) + " OF " +
            std::to_string(run.choice.samples) + " SAMPLES," + shown(percent, 1) + " %\n";
    return text;
}

}  // namespace design
