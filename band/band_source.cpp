// The one place where the band side meets Touchstone files: the program's
// reader, in double precision, with the points moved to hertz.
#include "band/band_source.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "console/file_bytes.h"
#include "touchstone/touchstone.h"

namespace kestrel::band {
namespace {

using touchstone::ParameterKind;
using touchstone::TouchstoneData;
using touchstone::TouchstoneNoise;
using touchstone::TouchstoneWidePoint;
using touchstone::TouchstoneWideRead;

constexpr double PI = 3.14159265358979323846;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Magnitude and angle in degrees; a negative magnitude (a file may hold
// one) points the other way, as it reads.
Complex polar(double mag, double deg) {
    const double rad = deg * (PI / 180);
    return {mag * std::cos(rad), mag * std::sin(rad)};
}

SourceRead from_reader(TouchstoneWideRead&& read, const std::string& name) {
    if (!read.ok) return {std::nullopt, SourceError{name, read.error.line, read.error.problem}, {}};
    const TouchstoneData& data = read.data;
    BandSource source;
    source.unit = data.FUNIT;
    source.unit_hz = data.HZ_PER_UNIT;
    source.reference = data.R[0];
    source.reference2 = data.R[1];
    const char* kinds[] = {"S", "Y", "Z", "H", "G"};  // in ParameterKind's order
    if (data.kind != ParameterKind::S) source.converted_from = kinds[static_cast<int>(data.kind)];
    source.port_impedance_comments = data.port_impedance_comments;
    source.points.reserve(read.points.size());
    for (const TouchstoneWidePoint& p : read.points)
        source.points.push_back({p.freq * data.HZ_PER_UNIT, p.S(1, 1), p.S(2, 1), p.S(1, 2), p.S(2, 2)});
    read.points = {};  // the reader's copy goes before the noise rows come
    source.noise.reserve(data.noise.size());
    for (const TouchstoneNoise& n : data.noise)
        source.noise.push_back({n.freq * data.HZ_PER_UNIT, n.NFMIN_DB, polar(n.GOPT_MAG, n.GOPT_ANG), n.RN});
    return {std::move(source), {}, {}};
}

}  // namespace

SourceRead parse_band_source(std::string_view text, const std::string& name) {
    return from_reader(touchstone::read_touchstone_wide(text), name);
}

SourceRead read_band_source(const std::string& path) {
    // The console layer reads it as it reads every file: a name in another
    // letter case found too, only a regular file, in one read.
    std::string text;
    console::FileIdentity file;
    if (std::optional<std::string> problem = console::read_file_bytes(path, text, &file))
        return {std::nullopt, SourceError{path, 0, *problem}, {}};
    SourceRead read = from_reader(touchstone::read_touchstone_wide_in_place(std::move(text)), path);
    read.file = file;
    return read;
}

NoiseParameters noise_row_values(const NoiseRow& row) {
    return {row.nfmin_db, std::abs(row.gopt), std::arg(row.gopt) * 180 / PI, row.rn_ohm};
}

NoiseParameters noise_between(const NoiseRow& lo, const NoiseRow& hi, double freq_hz) {
    if (freq_hz == hi.freq_hz) return noise_row_values(hi);
    if (freq_hz == lo.freq_hz) return noise_row_values(lo);
    const double t = (freq_hz - lo.freq_hz) / (hi.freq_hz - lo.freq_hz);
    const NoiseParameters a = noise_row_values(lo), b = noise_row_values(hi);
    NoiseParameters n;
    n.nfmin_db = lerp(a.nfmin_db, b.nfmin_db, t);
    n.gopt_mag = lerp(a.gopt_mag, b.gopt_mag, t);
    n.gopt_deg = a.gopt_deg + std::remainder(b.gopt_deg - a.gopt_deg, 360.0) * t;
    if (n.gopt_deg <= -180) n.gopt_deg += 360;
    if (n.gopt_deg > 180) n.gopt_deg -= 360;
    n.rn_ohm = lerp(a.rn_ohm, b.rn_ohm, t);
    return n;
}

std::optional<NoiseParameters> noise_at(const std::vector<NoiseRow>& rows, double freq_hz) {
    NoiseCursor cursor(rows);
    return cursor.at(freq_hz);
}

std::optional<NoiseParameters> NoiseCursor::at(double freq_hz) {
    const auto& rows = *rows_;
    if (rows.empty() || !(freq_hz >= rows.front().freq_hz) || !(freq_hz <= rows.back().freq_hz))
        return std::nullopt;
    if (!started_ || (next_ > 0 && rows[next_ - 1].freq_hz >= freq_hz)) {
        // The first frequency, or one below the last: search.
        started_ = true;
        next_ = static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), freq_hz,
                                                          [](const NoiseRow& r, double f) { return r.freq_hz < f; }) -
                                         rows.begin());
    }
    while (rows[next_].freq_hz < freq_hz) ++next_;
    return noise_between(rows[next_ > 0 ? next_ - 1 : 0], rows[next_], freq_hz);
}

}  // namespace kestrel::band
