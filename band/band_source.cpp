// The one place where the band side meets Touchstone files: the program's
// reader, its points moved to hertz and referred to 50 ohms in double
// precision as they are asked for.
#include "band/band_source.h"

#include "numeric/constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "console/file_bytes.h"
#include "touchstone/interpolation.h"

namespace kestrel::band {
namespace {

constexpr double PI = numeric::PI_DOUBLE;

// An angle in degrees as the band side gives them, in (-180, 180].
double half_turn(double deg) {
    if (deg <= -180) return deg + 360;
    if (deg > 180) return deg - 360;
    return deg;
}

// A noise row's reflection as the band side gives it: as written, unless
// the file wrote a negative magnitude or an angle beyond a half turn; then
// the same reflection's magnitude and angle.
void band_reflection(NoiseRow& row) {
    if (row.GOPT_MAG >= 0 && row.GOPT_ANG > -180 && row.GOPT_ANG <= 180) {
        row.GOPT_MAG += 0.0;  // no -0
        return;
    }
    const double rad = row.GOPT_ANG * (PI / 180);
    const Complex g{row.GOPT_MAG * std::cos(rad), row.GOPT_MAG * std::sin(rad)};
    row.GOPT_MAG = std::abs(g);
    row.GOPT_ANG = std::arg(g) * 180 / PI;
}

SourceRead from_reader(touchstone::Reading&& read, const std::string& name) {
    if (!read.ok) return {std::nullopt, SourceError{name, read.error.line, read.error.problem}, {}};
    touchstone::Data& data = read.data;
    BandSource source;
    source.unit = data.FUNIT;
    source.unit_hz = data.HZ_PER_UNIT;
    source.reference = data.R[0];
    source.reference2 = data.R[1];
    if (data.kind != touchstone::Kind::S) source.converted_from = touchstone::kind_name(data.kind);
    source.port_impedance_comments = data.port_impedance_comments;
    source.port_impedances_applied = data.port_impedances_applied;
    source.noise = touchstone::noise_rows(data, touchstone::Precision::full);
    for (NoiseRow& row : source.noise) {
        row.freq *= data.HZ_PER_UNIT;
        band_reflection(row);
    }
    source.points = BandPoints(std::move(data.points), data.encoding, data.HZ_PER_UNIT);
    return {std::move(source), {}, {}};
}

NoiseParameters parameters(const NoiseRow& row) {
    return {row.NFMIN_DB, row.GOPT_MAG, half_turn(row.GOPT_ANG), row.RN};
}

}  // namespace

BandPoint BandPoints::operator[](std::size_t k) const {
    const touchstone::Point p = points_[k];
    const touchstone::SMatrix s = touchstone::s_at_50(encoding_, p);
    return {p.freq * unit_hz_, s.S(1, 1), s.S(2, 1), s.S(1, 2), s.S(2, 2)};
}

std::size_t BandPoints::first_at_or_above(double hz) const {
    return touchstone::first_not_below(size(), [&](std::size_t k) { return freq_hz(k) < hz; });
}

std::size_t BandPoints::first_above(double hz) const {
    return touchstone::first_not_below(size(), [&](std::size_t k) { return freq_hz(k) <= hz; });
}

std::optional<std::array<touchstone::Polar, 4>> BandPoints::written(std::size_t k) const {
    touchstone::Polar polar[4];
    if (!touchstone::written_polar(encoding_, points_[k], polar)) return std::nullopt;
    return std::array<touchstone::Polar, 4>{polar[0], polar[1], polar[2], polar[3]};
}

SourceRead parse_band_source(std::string_view text, const std::string& name) {
    return from_reader(touchstone::read(text, name), name);
}

SourceRead read_band_source(const std::string& path) {
    // The console layer reads it as it reads every file: a name in another
    // letter case found too, only a regular file, in one read.
    std::string text;
    console::FileIdentity file;
    if (std::optional<std::string> problem = console::read_file_bytes(path, text, &file))
        return {std::nullopt, SourceError{path, 0, *problem}, {}};
    SourceRead read = from_reader(touchstone::read_in_place(std::move(text), path), path);
    read.file = file;
    return read;
}

std::optional<NoiseParameters> noise_at(const std::vector<NoiseRow>& rows, double freq_hz) {
    NoiseCursor cursor(rows);
    return cursor.at(freq_hz);
}

std::optional<NoiseParameters> NoiseCursor::at(double freq_hz) {
    const auto& rows = *rows_;
    if (rows.empty() || !(freq_hz >= rows.front().freq) || !(freq_hz <= rows.back().freq)) return std::nullopt;
    if (!started_ || (next_ > 0 && rows[next_ - 1].freq >= freq_hz)) {
        // The first frequency, or one below the last: search.
        started_ = true;
        next_ = static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), freq_hz,
                                                          [](const NoiseRow& r, double f) { return r.freq < f; }) -
                                         rows.begin());
    }
    while (rows[next_].freq < freq_hz) ++next_;
    return parameters(touchstone::noise_between(rows[next_ > 0 ? next_ - 1 : 0], rows[next_], freq_hz));
}

}  // namespace kestrel::band
