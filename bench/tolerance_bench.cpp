// A tolerance run's speed: BFU520 at 915 MHz (37 points and F), designed
// with the default options, then 100,000 samples of its parts (E24, 5 %)
// analysed at every frequency of the band, as --tolerance runs them, on one
// thread and on every processor this program may use; beside it the same
// samples analysed with numpy (bench/peer_tolerance.py, given the design's
// netlist and the run's CSV), which also checks every sample's figures
// against this run's. Also the whole command (reading, design, run and
// report) for scale. The best of five runs each (three of the peer), so
// that a shared machine's load weighs less.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "band/band_source.h"
#include "band/design_source.h"
#include "design/design.h"
#include "design/outputs.h"
#include "design/tolerance.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int SAMPLES = 100000;
const std::string FILE_NAME = HALCYON_SOURCE_DIR "/examples/BFU520_05V0_010mA_NF_SP.s2p";

template <class F>
double best_of(int runs, F&& run) {
    double best = INFINITY;
    for (int k = 0; k < runs; ++k) {
        const auto start = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

// The first Python that has numpy: $HALCYON_PYTHON, the system's, the one on the path.
std::string peer_python() {
    const char* chosen = std::getenv("HALCYON_PYTHON");
    for (std::string python : {std::string(chosen ? chosen : ""), std::string("/usr/bin/python3"), std::string("python3")}) {
        if (python.empty()) continue;
        if (std::system((python + " -c 'import numpy' >/dev/null 2>&1").c_str()) == 0) return python;
    }
    return {};
}

struct Peer {
    double seconds = INFINITY;  // the best of its runs; infinite when it did not run
    int stable = -1, differ = -1;
    double difference = NAN;
};

// The peer on the design's netlist and the run's samples, the best of three.
Peer run_peer(const std::string& python, const std::string& netlist, const std::string& samples_csv) {
    const std::string script = HALCYON_SOURCE_DIR "/bench/peer_tolerance.py";
    const std::string command = python + " " + script + " " + netlist + " " + FILE_NAME + " 915e6 --values " + samples_csv + " 2>&1";
    Peer peer;
    for (int n = 0; n < 3; ++n) {
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return peer;
        char line[512];
        int samples = 0;
        double seconds = INFINITY;
        while (std::fgets(line, sizeof line, pipe)) {
            if (std::sscanf(line, "peer numpy: %d samples in %lf s, %d stable", &samples, &seconds, &peer.stable) == 3)
                peer.seconds = std::min(peer.seconds, seconds);
            std::sscanf(line, "against kestrel: largest difference %lf, %d samples", &peer.difference, &peer.differ);
        }
        if (::pclose(pipe) != 0 || samples != SAMPLES) return Peer{};
    }
    return peer;
}

int processors_allowed() {
    cpu_set_t allowed;
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
}

void write_file(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

int main() {
    design::DesignOptions options;
    const double at_hz = 915e6;
    auto design_it = [&](design::BandInput& band) {
        const auto read = kestrel::band::read_band_source(FILE_NAME);
        const auto& s = *read.source;
        band = kestrel::band::design_band(s, FILE_NAME, {0, s.points.size()}, at_hz);
        return design::design_amplifier(band, options);
    };
    design::BandInput band;
    const design::DesignOutcome outcome = design_it(band);
    if (!outcome.design) return std::printf("no design: %s\n", outcome.error.c_str()), 1;
    const design::Design& d = *outcome.design;
    const auto points = design::prepare_band(band);
    const design::AmplifierCircuit amplifier = design::amplifier_circuit(d.schematic, design::device_table(band), d.feedback.inductor);
    design::ToleranceChoice choice;  // seed 1, 5 %
    choice.samples = SAMPLES;
    design::ToleranceRun run;
    const double serial = best_of(5, [&] { run = design::tolerance_run(amplifier, points, d.f_index, choice, 1); });
    const double threaded = best_of(5, [&] { run = design::tolerance_run(amplifier, points, d.f_index, choice); });
    std::size_t bytes = 0;
    const double whole = best_of(5, [&] {
        design::BandInput b;
        const auto o = design_it(b);
        const auto r = design::tolerance_run(design::amplifier_circuit(o.design->schematic, design::device_table(b), o.design->feedback.inductor),
                                             design::prepare_band(b), o.design->f_index, choice);
        bytes = (design::design_report(*o.design, b) + design::tolerance_report(r, *o.design, b)).size();
    });
    const int processors = processors_allowed();
    std::printf("band:                          %zu frequencies, %zu parts\n", points.size(),
                run.refs.size());
    std::printf("%d samples, one thread:    %.4f s (%.2f us a sample; %d stable)\n", SAMPLES, serial, serial / SAMPLES * 1e6,
                run.stable);
    std::printf("%d samples, %2d threads:    %.4f s (%.1f times one thread; %d of %u processors)\n", SAMPLES,
                processors, threaded, serial / threaded, processors, std::thread::hardware_concurrency());
    std::printf("design + run + report:         %.4f s (%zu bytes of report)\n", whole, bytes);
    const std::string python = peer_python();
    if (python.empty()) return std::printf("peer (numpy): did not run (no Python with numpy; set HALCYON_PYTHON)\n"), 0;
    const auto folder = std::filesystem::temp_directory_path() / ("tolerance_bench." + std::to_string(::getpid()));
    std::filesystem::create_directory(folder);
    write_file(folder / "amp.cir", design::design_netlist(d, band, design::amplifier_name("amp.cir", band)));
    write_file(folder / "samples.csv", design::tolerance_csv(run));
    const Peer peer = run_peer(python, (folder / "amp.cir").string(), (folder / "samples.csv").string());
    std::filesystem::remove_all(folder);
    if (!std::isfinite(peer.seconds)) return std::printf("peer (numpy): failed\n"), 1;
    std::printf("peer (numpy), same samples:    %.4f s (%d stable; figures within %.2g of this run's, %d samples of "
                "another stability)\n",
                peer.seconds, peer.stable, peer.difference, peer.differ);
    std::printf("kestrel against numpy:         one thread %.2f times as fast, %d threads %.2f times\n",
                peer.seconds / serial, processors, peer.seconds / threaded);
    return 0;
}
