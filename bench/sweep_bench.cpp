// Grid points per second of the impedance sweep for N = 2000 (2001 x 2001
// points), on one thread and on every processor, and in the same run the
// same search written with numpy (bench/peer_sweep.py), for comparison.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "kestrel/complex.h"
#include "kestrel/sweep.h"

namespace {

using namespace kestrel;

// The peer's device and grid: S11 .72 at -116, S21 2.6 at 76, S12 .03 at
// 57, S22 .73 at -54 degrees, a load of reflection .876 at 61 degrees, the
// source swept over 1 to 100 ohms and -100 to 100 ohms of reactance.
SweepDevice peer_device() {
    auto polar = [](float m, float a) { return Complex{POLRE(m, a), POLIM(m, a)}; };
    SweepDevice d;
    d.S11 = polar(.72f, -116);
    d.S22 = polar(.73f, -54);
    const Complex s21 = polar(2.6f, 76), s12 = polar(.03f, 57);
    d.S12S21 = {CMULRE(s12.re, s12.im, s21.re, s21.im), CMULIM(s12.re, s12.im, s21.re, s21.im)};
    d.SM21 = 2.6f;
    d.Z0 = 50;
    return d;
}

Reflection peer_load() {
    const float re = POLRE(.876f, 61), im = POLIM(.876f, 61);
    return Reflection{re, im, CMAG(re, im), 61};
}

constexpr float N = 2000;
const SweepGrid GRID{1, -100, 100, 100, N};
const PointGain NO_THRESHOLD{};  // no candidate: every point may beat it

SweepOutcome run(unsigned threads) {
    return sweep_search(SweptSide::source, peer_device(), peer_load(), GRID, NO_THRESHOLD, threads);
}

void BM_Sweep(benchmark::State& state) {
    SweepOutcome out;
    for (auto _ : state) {
        out = run(static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * out.points);
    state.counters["best_dB"] = out.db;
}
// 1: one thread; 0: every processor.
BENCHMARK(BM_Sweep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();

// A potentially unstable device (BFU520 at 1000 MHz, K = .787) with a
// matched load: a large part of the same grid is unstable, and skipped.
SweepOutcome run_unstable(unsigned threads) {
    auto polar = [](float m, float a) { return Complex{POLRE(m, a), POLIM(m, a)}; };
    SweepDevice d;
    d.S11 = polar(.4684f, -156.95f);
    d.S22 = polar(.40351f, -55.64f);
    const Complex s21 = polar(7.5769f, 89.52f), s12 = polar(.05691f, 48.68f);
    d.S12S21 = {CMULRE(s12.re, s12.im, s21.re, s21.im), CMULIM(s12.re, s12.im, s21.re, s21.im)};
    d.SM21 = 7.5769f;
    d.Z0 = 50;
    return sweep_search(SweptSide::source, d, Reflection{0, 0, 0, 0}, GRID, NO_THRESHOLD, threads);
}

// The best of several runs, in points per second.
double points_per_second(unsigned threads, SweepOutcome& out, SweepOutcome (*search)(unsigned) = run) {
    double best = 1e30;
    for (int n = 0; n < 7; ++n) {
        const auto start = std::chrono::steady_clock::now();
        out = search(threads);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return static_cast<double>(out.points) / best;
}

// The peer's best of three runs, or 0 when it cannot run (no numpy).
double peer_points_per_second(const std::string& python, const char* options) {
    const std::filesystem::path script = std::filesystem::path(HALCYON_SOURCE_DIR) / "bench" / "peer_sweep.py";
    const std::string command = python + " " + script.string() + " " + options + " 2000 2>&1";
    double best = 0;
    for (int n = 0; n < 3; ++n) {
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return 0;
        char line[512] = {};
        const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
        ::pclose(pipe);
        double points = 0, seconds = 0;
        if (!got || std::sscanf(line, "peer numpy: %lf points in %lf s", &points, &seconds) != 2 || seconds <= 0)
            return 0;
        if (n == 0) std::printf("%s", line);
        best = std::max(best, points / seconds);
    }
    return best;
}

// The first Python that runs the peer: $HALCYON_PYTHON, the system's, the one on the path.
std::string peer_python() {
    const char* chosen = std::getenv("HALCYON_PYTHON");
    for (std::string python : {std::string(chosen ? chosen : ""), std::string("/usr/bin/python3"), std::string("python3")}) {
        if (python.empty()) continue;
        const std::string probe = python + " -c 'import numpy' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return python;
    }
    return {};
}

void print_figures() {
    SweepOutcome serial_out, threaded_out;
    const double serial = points_per_second(1, serial_out);
    const double threaded = points_per_second(0, threaded_out);
    std::printf("\nkestrel sweep: %lld points, best %.3f dB at %g %+g ohms (threaded: %.3f dB at %g %+g ohms)\n",
                serial_out.points, serial_out.db, serial_out.z.re * 50, serial_out.z.im * 50, threaded_out.db,
                threaded_out.z.re * 50, threaded_out.z.im * 50);
    std::printf("  serial:   %7.1f million points per second\n", serial / 1e6);
    cpu_set_t allowed;
    const int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
    std::printf("  threaded: %7.1f million points per second on %d of %u processors (%.1f times serial)\n",
                threaded / 1e6, processors, std::thread::hardware_concurrency(), threaded / serial);
    SweepOutcome unstable_out;
    std::printf("  BFU520, matched load, the same grid: serial %.1f, threaded %.1f million points per second\n",
                points_per_second(1, unstable_out, run_unstable) / 1e6,
                points_per_second(0, unstable_out, run_unstable) / 1e6);
    const std::string python = peer_python();
    if (python.empty()) {
        std::printf("peer (numpy): did not run (no Python with numpy; set HALCYON_PYTHON)\n");
        return;
    }
    const double peer = peer_points_per_second(python, "");
    const double light = peer_points_per_second(python, "--gain-only");
    if (peer > 0)
        std::printf("peer (numpy), same search:  %7.1f million points per second; serial %.1f times, threaded %.1f times\n",
                    peer / 1e6, serial / peer, threaded / peer);
    if (light > 0)
        std::printf("peer (numpy), gain only:    %7.1f million points per second; serial %.1f times, threaded %.1f times\n",
                    light / 1e6, serial / light, threaded / light);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_figures();
    return 0;
}
