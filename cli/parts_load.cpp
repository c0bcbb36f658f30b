#include "cli/parts_load.h"

#include "band/band_source.h"
#include "console/file_bytes.h"
#include "parts/csv.h"
#include "parts/file_path.h"
#include "parts/generic.h"

namespace kestrel::cli {
namespace {

std::vector<parts::MeasuredPoint> points_of(const band::BandSource& s) {
    std::vector<parts::MeasuredPoint> points;
    for (std::size_t k = 0; k < s.points.size(); ++k) {
        const band::BandPoint p = s.points[k];
        points.push_back({p.freq_hz, {p.s11, p.s12, p.s21, p.s22}});
    }
    return points;
}

}  // namespace

PartsLoad load_parts_table(const std::string& name) {
    if (auto table = parts::generic_table(name))
        return {std::make_shared<const parts::PartsTable>(std::move(*table)), nullptr, ""};
    std::string bytes;
    if (auto error = console::read_file_bytes(name, bytes)) return {nullptr, nullptr, name + ": " + *error};
    parts::CsvRead read = parts::read_parts_csv(bytes);
    if (!read.table)
        return {nullptr, nullptr, name + ":" + (read.line > 0 ? std::to_string(read.line) + ":" : "") + " " + read.error};
    auto measured = std::make_shared<MeasuredPoints>(read.table->parts.size());
    bool any = false;
    for (std::size_t k = 0; k < read.table->parts.size(); ++k) {
        const parts::Part& p = read.table->parts[k];
        if (p.file.empty()) continue;
        const band::SourceRead file = band::read_band_source(parts::part_file_path(name, p.file));
        const std::string at = name + ":" + std::to_string(read.part_lines[k]) + ": ";
        if (!file.source) {
            const band::SourceError& e = file.error;
            return {nullptr, nullptr, at + e.file + ":" + (e.line > 0 ? std::to_string(e.line) + ":" : "") + " " + e.message};
        }
        (*measured)[k] = points_of(*file.source);
        any = true;
    }
    return {std::make_shared<const parts::PartsTable>(std::move(*read.table)), any ? measured : nullptr, ""};
}

std::string measured_coverage(const PartsLoad& load, const std::string& name, double from_hz, double to_hz) {
    if (!load.measured) return "";
    for (std::size_t k = 0; k < load.measured->size(); ++k) {
        const auto& points = (*load.measured)[k];
        if (points.empty()) continue;
        // Within a part in 1e9, as frequencies are matched elsewhere.
        if (points.front().f_hz <= from_hz * (1 + 1e-9) && points.back().f_hz >= to_hz * (1 - 1e-9)) continue;
        return name + ": " + load.table->parts[k].file + ": its points do not cover the band of the design";
    }
    return "";
}

}  // namespace kestrel::cli
