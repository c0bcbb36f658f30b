// The Touchstone reader's speed and memory: a 1,000,000-point file written
// into a temporary folder, read by the reader (file to points) against the
// floor of a bare std::from_chars loop over the same bytes in memory (and
// the double-precision reading of the band side), the peak memory of a
// process that only reads the file; then a 10,000-point file.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "touchstone/touchstone.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Rows as a network analyser exports them: Hz, magnitude and angle to 6
// significant digits, about 72 bytes a row.
void write_file(const std::filesystem::path& path, int points) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::exit(1);
    std::fputs("! Generated for the reader benchmark\r\n# HZ S MA R 50\r\n", out);
    for (int k = 0; k < points; ++k) {
        const double f = 1e6 + 1e3 * k, t = k * 1e-6;
        std::fprintf(out, "%.0f %.6f %.3f %.5f %.3f %.6f %.3f %.6f %.3f\r\n", f, 0.5 + 0.4 * t, -45.5 - 90 * t,
                     3.25 - t, 120 - 60 * t, 0.05 + 0.01 * t, 40 - 20 * t, 0.6 - 0.2 * t, -30 - 50 * t);
    }
    std::fclose(out);
}

std::string bytes_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The floor: every number of the file read by from_chars, nothing else.
double from_chars_floor(const std::string& text, double& sum) {
    const auto start = Clock::now();
    const char* p = text.data();
    const char* const stop = p + text.size();
    while (p < stop) {
        if (*p == '!' || *p == '#') {
            while (p < stop && *p != '\n') ++p;
            continue;
        }
        if (*p == ' ' || *p == '\r' || *p == '\n') {
            ++p;
            continue;
        }
        double v = 0;
        auto [end, ec] = std::from_chars(p, stop, v);
        if (ec != std::errc{}) ++end;
        sum += v;
        p = end;
    }
    return seconds_since(start);
}

double read_time(const std::filesystem::path& path, std::size_t& points) {
    const auto start = Clock::now();
    touchstone::TouchstoneRead read = touchstone::read_touchstone_file(path.string());
    const double t = seconds_since(start);
    if (!read.ok) {
        std::fprintf(stderr, "%s\n", touchstone::touchstone_message(read.error).c_str());
        std::exit(1);
    }
    points = read.data.points.size();
    return t;
}

// The band side's reading of the same bytes, in double precision.
double wide_read_time(const std::string& text) {
    std::string bytes = text;  // the copy is not timed: the reader may reuse it
    const auto start = Clock::now();
    touchstone::TouchstoneWideRead read = touchstone::read_touchstone_wide_in_place(std::move(bytes));
    const double t = seconds_since(start);
    if (!read.ok) std::exit(1);
    return t;
}

// The peak resident memory of a process that reads the file and ends.
long peak_kib_of_read(const std::filesystem::path& path) {
    const pid_t child = fork();
    if (child == 0) {
        std::size_t points = 0;
        read_time(path, points);
        _exit(points > 0 ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

template <class F>
double best_of(int runs, F f) {
    double best = 1e30;
    for (int k = 0; k < runs; ++k) best = std::min(best, f());
    return best;
}

}  // namespace

int main() {
    char folder_template[] = "/tmp/touchstone-bench-XXXXXX";
    if (!mkdtemp(folder_template)) return 1;
    const std::filesystem::path folder = folder_template;
    const auto big = folder / "million.s2p", small = folder / "ten_thousand.s2p";
    write_file(big, 1000000);
    write_file(small, 10000);
    const auto size = std::filesystem::file_size(big);

    std::size_t points = 0;
    const long peak_kib = peak_kib_of_read(big);
    const std::string text = bytes_of(big);
    // Taken in turns, the best of five each, so that the load of a shared
    // machine falls on all alike.
    double read = 1e30, floor = 1e30, wide = 1e30, sum = 0;
    for (int k = 0; k < 5; ++k) {
        read = std::min(read, read_time(big, points));
        floor = std::min(floor, from_chars_floor(text, sum));
        wide = std::min(wide, wide_read_time(text));
    }
    std::size_t small_points = 0;
    const double small_read = best_of(5, [&] { return read_time(small, small_points); });

    std::printf("file: %zu points, %.1f MB\n", points, static_cast<double>(size) / 1e6);
    std::printf("read (file to points): %.1f ms\n", read * 1e3);
    std::printf("from_chars floor:      %.1f ms (checksum %g)\n", floor * 1e3, sum);
    std::printf("ratio: %.2f (goal: at most 2)\n", read / floor);
    std::printf("double-precision read: %.1f ms (ratio %.2f, from bytes in memory)\n", wide * 1e3, wide / floor);
    std::printf("peak memory of a read: %.1f MB, %.2f times the file (goal: under 1.5)\n",
                static_cast<double>(peak_kib) * 1024 / 1e6, static_cast<double>(peak_kib) * 1024 / static_cast<double>(size));
    std::printf("10,000 points: %.2f ms (goal: under 20)\n", small_read * 1e3);
    std::filesystem::remove_all(folder);
    return 0;
}
