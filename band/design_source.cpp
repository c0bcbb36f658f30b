#include "band/design_source.h"

#include <cmath>
#include <numbers>

#include "band/band.h"
#include "numeric/constants.h"

namespace kestrel::band {
namespace {

twoport::Mat2 s_of(const BandPoint& p) { return {p.s11, p.s12, p.s21, p.s22}; }

std::optional<twoport::NoiseParams> noise_of(const std::optional<NoiseParameters>& n) {
    if (!n) return std::nullopt;
    return twoport::NoiseParams{std::pow(10.0, n->nfmin_db / 10), std::polar(n->gopt_mag, n->gopt_deg * numeric::PI_DOUBLE / 180),
                                n->rn_ohm};
}

void add(design::BandInput& band, const BandPoint& p, const std::optional<NoiseParameters>& noise) {
    band.freq_hz.push_back(p.freq_hz);
    band.s.push_back(s_of(p));
    band.noise.push_back(noise_of(noise));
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
    for (std::size_t i = range.first; i < range.last; ++i) {
        const BandPoint& p = source.points[i];
        if (!at_added && at_hz < p.freq_hz) {
            add(band, *point_at(source.points, at_hz), kestrel::band::noise_at(source.noise, at_hz));
            at_added = band.at_interpolated = true;
        }
        at_added = at_added || at_hz == p.freq_hz;
        add(band, p, noise.at(p.freq_hz));
    }
    if (!at_added) {
        add(band, *point_at(source.points, at_hz), kestrel::band::noise_at(source.noise, at_hz));
        band.at_interpolated = true;
    }
    return band;
}

}  // namespace kestrel::band
