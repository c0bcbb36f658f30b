// The band CSV of a 1,000,000-point Touchstone file against a plain read of
// the same file, in one run: the read the band side makes (the file into
// points), then the whole --band --csv work (read, analysis, CSV written to
// standard output). The file is generated in a temporary folder.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "band/band_report.h"
#include "band/band_source.h"
#include "cli/output.h"

namespace {

using namespace kestrel::band;
using Clock = std::chrono::steady_clock;

constexpr int POINTS = 1000000;

void write_file(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "! a generated device, 1,000,000 points from 1 MHz\n# MHz S MA R 50\n";
    char line[200];
    for (int i = 0; i < POINTS; ++i) {
        const double f = 1 + i * 0.01, t = i / double(POINTS);
        std::snprintf(line, sizeof line, "%.2f %.5f %.2f %.4f %.2f %.6f %.2f %.5f %.2f\n", f, 0.9 - 0.5 * t,
                      -30 - 150 * t, 12 - 10 * t, 170 - 120 * t, 0.01 + 0.05 * t, 80 - 60 * t, 0.8 - 0.4 * t, -20 - 60 * t);
        out << line;
    }
}

template <class F>
double seconds(F&& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `run` with standard output on /dev/null, as a pipe to a fast reader.
template <class F>
void to_null_output(F&& run) {
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO), null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    run();
    ::dup2(saved, STDOUT_FILENO);
    ::close(null);
    ::close(saved);
}

}  // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() / "kestrel_band_bench";
    std::filesystem::create_directories(folder);
    const std::string input = (folder / "million.s2p").string(), csv = (folder / "million.csv").string();
    write_file(input);
    std::size_t points = 0;
    auto plain_read = [&] {
        const SourceRead r = read_band_source(input);
        points = r.source ? r.source->points.size() : 0;
    };
    // The CSV as --band --csv gives it on standard output (here /dev/null,
    // as a pipe would take it), and with -o into a new file.
    auto csv_to = [&](const std::string& path) {
        return [&input, path] {
            const SourceRead r = read_band_source(input);
            kestrel::cli::Output out(path);
            if (!r.source || !out.open()) return;
            write_band_csv(*r.source, PointRange{0, r.source->points.size()}, [&out](std::string_view text) { out.write(text); });
            out.finish();
        };
    };
    auto csv_to_standard_output = [&] { to_null_output(csv_to("")); };
    // Taken in turns, the best of five each, so that the load of a shared
    // machine falls on all three alike.
    double read = INFINITY, whole = INFINITY, to_file = INFINITY;
    for (int k = 0; k < 5; ++k) {
        read = std::min(read, seconds(plain_read));
        whole = std::min(whole, seconds(csv_to_standard_output));
        to_file = std::min(to_file, seconds(csv_to(csv)));
    }
    std::printf("points read:            %zu (file %.1f MB, CSV %.1f MB)\n", points,
                double(std::filesystem::file_size(input)) / 1e6, double(std::filesystem::file_size(csv)) / 1e6);
    std::printf("plain read:             %.3f s\n", read);
    std::printf("--band --csv:           %.3f s\n", whole);
    std::printf("ratio:                  %.2f (goal: at most 1.5)\n", whole / read);
    std::printf("--csv -o FILE:          %.3f s (ratio %.2f, with the file synced to disk)\n", to_file, to_file / read);
    std::filesystem::remove_all(folder);
    return 0;
}
