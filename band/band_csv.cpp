// One line per point, numbers in their shortest exact text, an empty field
// for a value without a finite result. The columns never change.
#include <algorithm>
#include <deque>
#include <future>
#include <thread>

#include "band/band.h"
#include "band/band_report.h"
#include "numeric/shortest_text.h"

namespace kestrel::band {
namespace {

void field(std::string& line, double value) {
    line += ',';
    numeric::append_shortest(line, value);
}

void field(std::string& line, const std::optional<double>& value) {
    line += ',';
    if (value) numeric::append_shortest(line, *value);
}

// A magnitude and angle the file wrote are given as read, unless the
// magnitude is negative or the angle beyond a half turn; then the value's.
void polar_fields(std::string& line, const Complex& s, const touchstone::Polar* written) {
    if (written && written->mag >= 0 && written->deg > -180 && written->deg <= 180) {
        field(line, written->mag + 0.0);  // no -0
        field(line, written->deg);
        return;
    }
    field(line, std::abs(s));
    field(line, degrees(s));
}

using Written = std::optional<std::array<touchstone::Polar, 4>>;

void csv_line(std::string& line, const BandValues& v, const Written& written) {
    numeric::append_shortest(line, v.point.freq_hz);
    const Complex* s[4] = {&v.point.s11, &v.point.s21, &v.point.s12, &v.point.s22};
    for (std::size_t e = 0; e < 4; ++e) polar_fields(line, *s[e], written ? &(*written)[e] : nullptr);
    field(line, v.delta_mag);
    field(line, v.k);
    field(line, v.mu);
    field(line, v.mu_prime);
    line += v.stable ? ",1" : ",0";
    field(line, v.mag_db);
    field(line, v.msg_db);
    field(line, v.gumax_db);
    field(line, v.u);
    if (v.noise) {
        field(line, v.noise->nfmin_db);
        field(line, v.noise->gopt_mag);
        field(line, v.noise->gopt_deg);
        field(line, v.noise->rn_ohm);
    } else {
        line += ",,,,";
    }
    line += '\n';
}

}  // namespace

const char* const CSV_HEADER =
    "freq_hz,s11_mag,s11_deg,s21_mag,s21_deg,s12_mag,s12_deg,s22_mag,s22_deg,delta_mag,k,"
    "mu_load,mu_source,stable,mag_db,msg_db,gumax_db,u,nfmin_db,gopt_mag,gopt_deg,rn_ohm\n";

PointRange points_between(const BandSource& source, double from_hz, double to_hz) {
    const std::size_t first = source.points.first_at_or_above(from_hz);
    return {first, std::max(first, source.points.first_above(to_hz))};
}

namespace {

// Points a worker formats at a time; the chunks are written in their
// order, so the output is the same as one thread's.
constexpr std::size_t CHUNK = 8192;

void format_chunk(const BandSource& source, std::size_t first, std::size_t last, std::string& text) {
    text.clear();
    text.reserve((last - first) * 256);  // a line is rarely longer
    NoiseCursor noise(source.noise);
    for (std::size_t i = first; i < last; ++i) {
        const BandPoint point = source.points[i];
        csv_line(text, analyse_point(point, noise.at(point.freq_hz)), source.points.written(i));
    }
}

}  // namespace

void write_band_csv(const BandSource& source, PointRange range, const TextSink& out) {
    out(CSV_HEADER);
    const std::size_t n = range.last - range.first;
    if (n <= 4 * CHUNK) {
        std::string text;
        format_chunk(source, range.first, range.last, text);
        out(text);
        return;
    }
    // Workers format the chunks ahead while this thread writes them in order.
    // Twice as many chunks as workers in flight, so that one slow worker
    // does not hold up the writing.
    const std::size_t ahead = 2 * std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::deque<std::future<std::string>> pending;
    std::size_t next = range.first;
    auto launch = [&] {
        const std::size_t first = next, last = std::min(range.last, next + CHUNK);
        next = last;
        pending.push_back(std::async(std::launch::async, [&source, first, last] {
            std::string text;
            format_chunk(source, first, last, text);
            return text;
        }));
    };
    while (next < range.last && pending.size() < ahead) launch();
    while (!pending.empty()) {
        const std::string text = pending.front().get();
        pending.pop_front();
        if (next < range.last) launch();
        out(text);
    }
}

}  // namespace kestrel::band
