#include "band/design_source.h"

#include "band/band.h"

namespace kestrel::band {
namespace {

void add(design::BandInput& band, const BandPoint& p, const std::optional<NoiseParameters>& noise) {
    band.freq_hz.push_back(p.freq_hz);
    band.s.push_back(s_matrix(p));
    band.noise.push_back(noise ? std::optional(noise_params(*noise)) : std::nullopt);
}

}  // namespace

design::BandInput design_band(const BandSource& source, const std::string& file, PointRange range, double at_hz) {
    design::BandInput band;
    band.file = file;
    band.unit = source.unit;
    band.unit_hz = source.unit_hz;
    band.has_noise_rows = !source.noise.empty();
    NoiseCursor noise(source.noise);
    bool at_added = false;
    auto add_f = [&] {
        band.f_index = band.freq_hz.size();
        add(band, *point_at(source.points, at_hz), kestrel::band::noise_at(source.noise, at_hz));
        at_added = band.at_interpolated = true;
    };
    for (std::size_t i = range.first; i < range.last; ++i) {
        const BandPoint p = source.points[i];
        if (!at_added && at_hz < p.freq_hz) add_f();
        if (!at_added && at_hz == p.freq_hz) band.f_index = band.freq_hz.size(), at_added = true;
        add(band, p, noise.at(p.freq_hz));
    }
    if (!at_added) add_f();
    return band;
}

}  // namespace kestrel::band
