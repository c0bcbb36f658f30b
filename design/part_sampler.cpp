#include "design/part_sampler.h"

namespace design {

std::optional<double> series_tolerance(Series series) {
    switch (series) {
    case Series::E12: return 0.10;
    case Series::E24: return 0.05;
    case Series::E48: return 0.02;
    case Series::E96: return 0.01;
    case Series::exact: break;
    }
    return std::nullopt;
}

double unit_interval(std::uint64_t word) { return static_cast<double>(word >> 11) * 0x1p-53; }

}  // namespace design
