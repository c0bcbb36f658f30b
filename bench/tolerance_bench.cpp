// A tolerance run's speed: BFU520 at 915 MHz (37 points and F), designed
// with the default options, then 1000 samples of its parts (E24, 5 %)
// analysed at every frequency of the band, as --tolerance runs them. Also
// the whole command (reading, design, run and report) for scale. The best
// of five runs each, so that a shared machine's load weighs less.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "band/band_source.h"
#include "band/design_source.h"
#include "design/design.h"
#include "design/outputs.h"
#include "design/tolerance.h"

namespace {

using Clock = std::chrono::steady_clock;

template <class F>
double best_of_five(F&& run) {
    double best = INFINITY;
    for (int k = 0; k < 5; ++k) {
        const auto start = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    const std::string file = HALCYON_SOURCE_DIR "/examples/BFU520_05V0_010mA_NF_SP.s2p";
    design::DesignOptions options;
    const double at_hz = 915e6;
    auto design_it = [&](design::BandInput& band) {
        const auto read = kestrel::band::read_band_source(file);
        const auto& s = *read.source;
        band = kestrel::band::design_band(s, file, {0, s.points.size()}, at_hz);
        return design::design_amplifier(band, options);
    };
    design::BandInput band;
    const design::DesignOutcome outcome = design_it(band);
    if (!outcome.design) return std::printf("no design: %s\n", outcome.error.c_str()), 1;
    const design::Design& d = *outcome.design;
    const auto points = design::prepare_band(band);
    design::ToleranceChoice choice;  // 1000 samples, seed 1, 5 %
    int stable = 0;
    const double run = best_of_five([&] { stable = design::tolerance_run(d.schematic, points, d.f_index, choice).stable; });
    std::size_t bytes = 0;
    const double whole = best_of_five([&] {
        design::BandInput b;
        const auto o = design_it(b);
        const auto r = design::tolerance_run(o.design->schematic, design::prepare_band(b), o.design->f_index, choice);
        bytes = (design::design_report(*o.design, b) + design::tolerance_report(r, *o.design, b)).size();
    });
    std::printf("band:                        %zu frequencies, %zu parts\n", points.size(),
                design::parts_in_order(d.schematic).size());
    std::printf("1000 samples, analysis only: %.4f s (%.1f us a sample; %d stable)\n", run, run * 1e3, stable);
    std::printf("design + run + report:       %.4f s (%zu bytes of report)\n", whole, bytes);
    return 0;
}
