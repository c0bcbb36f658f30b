#pragma once
// The band report of a file's points: the CSV other tools read, and the
// report for people in the program's style.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "band/band_source.h"

namespace kestrel::band {

// The points from index `first` up to, not including, `last`.
struct PointRange {
    std::size_t first = 0, last = 0;
};

// The points whose frequencies lie in [from_hz, to_hz].
PointRange points_between(const BandSource& source, double from_hz, double to_hz);

// Where a report's text goes, piece by piece, in order.
using TextSink = std::function<void(std::string_view)>;

extern const char* const CSV_HEADER;

void write_band_csv(const BandSource& source, PointRange range, const TextSink& out);
// `file` as the heading names it (shown with visible_text).
void write_band_report(const BandSource& source, const std::string& file, PointRange range, const TextSink& out);

}  // namespace kestrel::band
