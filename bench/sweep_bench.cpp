// Grid points per second of the impedance sweep for N = 2000 (2001 x 2001
// points), and in the same run the same search written with numpy
// (shared/bench/peer_sweep.py), for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "kestrel/complex.h"
#include "kestrel/sweep_search.h"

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
    const Complex gl = polar(.876f, 61);
    d.fixed = {gl.re, gl.im, CMAG(gl.re, gl.im), 61};
    d.Z0 = 50;
    return d;
}

constexpr float N = 2000;
const SweepGrid GRID{1, -100, 100, 100, N};

void BM_Sweep(benchmark::State& state) {
    const SweepDevice d = peer_device();
    SweepOutcome out;
    for (auto _ : state) {
        out = sweep_search(SweptSide::source, d, GRID, 0);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * out.points);
    state.counters["best_dB"] = out.db;
}
BENCHMARK(BM_Sweep)->Unit(benchmark::kMillisecond)->MinTime(1.0);

double ours_points_per_second(SweepOutcome& out) {
    const SweepDevice d = peer_device();
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        out = sweep_search(SweptSide::source, d, GRID, 0);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return out.points / best;
}

// The peer's best of three runs, or 0 when it cannot run (no numpy).
double peer_points_per_second() {
    std::filesystem::path script = std::filesystem::path(HALCYON_SOURCE_DIR) / ".." / "shared" / "bench" / "peer_sweep.py";
    if (!std::filesystem::exists(script)) script = "/work/shared/bench/peer_sweep.py";
    const std::string command = "/usr/bin/python3 " + script.string() + " 2000 2>&1";
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return 0;
        char line[512] = {};
        const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
        ::pclose(pipe);
        double points = 0, seconds = 0;
        if (!got || std::sscanf(line, "peer numpy: %lf points in %lf s", &points, &seconds) != 2 || seconds <= 0) {
            std::printf("peer did not run: %s\n", got ? line : "(no output)");
            return 0;
        }
        if (run == 0) std::printf("%s", line);
        best = std::max(best, points / seconds);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    SweepOutcome out;
    const double ours = ours_points_per_second(out);
    std::printf("\nkestrel sweep: %lld points, best %.3f dB at %g %+g ohms: %.1f million points per second\n",
                out.points, out.db, out.z.re * 50, out.z.im * 50, ours / 1e6);
    const double peer = peer_points_per_second();
    if (peer > 0)
        std::printf("peer (numpy):  %.1f million points per second\nratio: %.1f times the peer's points per second\n",
                    peer / 1e6, ours / peer);
    return 0;
}
