// kestrel's Touchstone reader over arbitrary bytes: the text as given, and
// as the TOU scan hands it over (the file's lines, read through the console
// layer's line reader, joined by LF). A file read without error has points
// of rising frequency and finite values; a file with an error names a line
// of the text. The look-up at each point's own frequency gives its values
// unchanged, between two points values between theirs, outside the table
// nothing. Noise rows are finite and rising, and interpolate the same way.
// The double-precision reading takes or refuses the same texts.
#include <cmath>

#include "console/field_reader.h"
#include "fuzz/check.h"
#include "touchstone/lookup.h"
#include "touchstone/touchstone.h"

namespace fuzz {
namespace {

using touchstone::Lookup;

std::size_t line_count(std::string_view text) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
    }
    return lines + 1;
}

void check_lookups(const touchstone::TouchstoneData& data, const std::string& where) {
    const auto& points = data.points;
    float SM[3][3], SA[3][3];
    touchstone::ScanState scan;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const auto& p = points[k];
        Lookup at = touchstone::touchstone_lookup(data, p.freq, SM, SA, scan);
        FUZZ_CHECK(at == Lookup::exact, where);
        // Two frequencies of the file may fall on one single: the first point holds.
        if (k > 0 && points[k - 1].freq == p.freq) continue;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) FUZZ_CHECK(SM[i][j] == p.SM(i, j) && SA[i][j] == p.SA(i, j), where);
        if (k == 0) continue;
        const auto& lower = points[k - 1];
        float middle = static_cast<float>((static_cast<long double>(lower.freq) + p.freq) / 2);
        if (!(middle > lower.freq && middle < p.freq)) continue;
        FUZZ_CHECK(touchstone::touchstone_lookup(data, middle, SM, SA, scan) == Lookup::interpolated, where);
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 2; ++j) {
                float lo = std::fmin(lower.SM(i, j), p.SM(i, j)), hi = std::fmax(lower.SM(i, j), p.SM(i, j));
                FUZZ_CHECK(std::isfinite(SM[i][j]) && std::isfinite(SA[i][j]), where);
                long double slack = (static_cast<long double>(hi) - lo) * 1e-6L + std::fabs(hi) * 1e-6L;
                FUZZ_CHECK(SM[i][j] >= lo - slack && SM[i][j] <= hi + slack, where);
            }
        }
    }
    const float below = std::nextafter(points.front().freq, -INFINITY);
    const float above = std::nextafter(points.back().freq, INFINITY);
    FUZZ_CHECK(touchstone::touchstone_lookup(data, below, SM, SA, scan) == Lookup::out_of_range, where);
    FUZZ_CHECK(touchstone::touchstone_lookup(data, above, SM, SA, scan) == Lookup::out_of_range, where);
    FUZZ_CHECK(touchstone::touchstone_lookup(data, NAN, SM, SA, scan) == Lookup::out_of_range, where);
}

// The band side's double-precision reading: refused alike, else the same
// points, rising and finite.
void check_wide_read(std::string_view text, const touchstone::TouchstoneRead& single, const std::string& where) {
    const touchstone::TouchstoneWideRead wide = touchstone::read_touchstone_wide(text);
    FUZZ_CHECK(wide.ok == single.ok, where);
    if (!wide.ok || !single.ok) {
        FUZZ_CHECK(wide.ok || touchstone::touchstone_message(wide.error) == touchstone::touchstone_message(single.error), where);
        return;
    }
    FUZZ_CHECK(wide.points.size() == single.data.points.size() && wide.data.noise.size() == single.data.noise.size(),
               where);
    for (std::size_t k = 0; k < wide.points.size(); ++k) {
        const auto& p = wide.points[k];
        FUZZ_CHECK(std::isfinite(p.freq) && (k == 0 || p.freq > wide.points[k - 1].freq), where);
        for (const auto& s : p.s) FUZZ_CHECK(std::isfinite(s.real()) && std::isfinite(s.imag()), where);
    }
}

void check_read(std::string_view text) {
    const std::string where = shown(text);
    touchstone::TouchstoneRead read = touchstone::read_touchstone(text);
    check_wide_read(text, read, where);
    if (!read.ok) {
        FUZZ_CHECK(!read.error.problem.empty(), where);
        FUZZ_CHECK(read.error.line >= 1 && static_cast<std::size_t>(read.error.line) <= line_count(text), where);
        FUZZ_CHECK(!touchstone::touchstone_message(read.error).empty(), where);
        return;
    }
    const auto& data = read.data;
    FUZZ_CHECK(!data.points.empty(), where);
    FUZZ_CHECK(std::isfinite(data.R[0]) && data.R[0] > 0 && std::isfinite(data.R[1]) && data.R[1] > 0, where);
    for (std::size_t k = 0; k < data.points.size(); ++k) {
        const auto& p = data.points[k];
        FUZZ_CHECK(std::isfinite(p.freq), where);
        // Rising in the file; as singles, two close ones may meet.
        if (k > 0) FUZZ_CHECK(p.freq >= data.points[k - 1].freq, where);
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) FUZZ_CHECK(std::isfinite(p.SM(i, j)) && std::isfinite(p.SA(i, j)), where);
    }
    for (std::size_t k = 0; k < data.noise.size(); ++k) {
        const auto& n = data.noise[k];
        FUZZ_CHECK(std::isfinite(n.freq) && std::isfinite(n.NFMIN_DB) && std::isfinite(n.GOPT_MAG) &&
                       std::isfinite(n.GOPT_ANG) && std::isfinite(n.RN),
                   where);
        if (k > 0) FUZZ_CHECK(n.freq > data.noise[k - 1].freq, where);
        // At a row's own frequency, its values; halfway, values between its neighbours'.
        auto at = touchstone::noise_at(data, n.freq);
        FUZZ_CHECK(at && at->NFMIN_DB == n.NFMIN_DB && at->RN == n.RN, where);
        if (k == 0) continue;
        const auto& lower = data.noise[k - 1];
        auto half = touchstone::noise_at(data, (lower.freq + n.freq) / 2);
        FUZZ_CHECK(half.has_value(), where);
        const double lo = std::fmin(lower.RN, n.RN), hi = std::fmax(lower.RN, n.RN);
        FUZZ_CHECK(half->RN >= lo - 1e-9 * std::fabs(lo) && half->RN <= hi + 1e-9 * std::fabs(hi), where);
    }
    if (!data.noise.empty())
        FUZZ_CHECK(!touchstone::noise_at(data, std::nextafter(data.noise.front().freq, -INFINITY)), where);
    check_lookups(data, where);
}

}  // namespace

void touchstone(std::string_view bytes) {
    check_read(bytes);
    // As the scan reads the file: line by line, Ctrl-Z ending it.
    console::FieldReader lines{std::string(bytes)};
    std::string text;
    while (!lines.at_end()) text += lines.read_line() + '\n';
    check_read(text);
}

}  // namespace fuzz

FUZZ_ENTRY(touchstone)
