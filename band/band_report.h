#pragma once
// The band report of a file's points: the CSV other tools read, and the
// report for people in the program's style.
#include <cstddef>
#include <string>

#include "band/band_output.h"
#include "band/band_source.h"

namespace kestrel::band {

// The points from index `first` up to, not including, `last`.
struct PointRange {
    std::size_t first = 0, last = 0;
};

// The points whose frequencies lie in [from_hz, to_hz].
PointRange points_between(const BandSource& source, double from_hz, double to_hz);

extern const char* const CSV_HEADER;

void WriteBandCsv(const BandSource& source, PointRange range, BandOutput& out);
void WriteBandReport(const BandSource& source, const std::string& file, PointRange range, BandOutput& out);

}  // namespace kestrel::band
