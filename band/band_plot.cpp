// The band plot: gains in dB above, mu and mu' below, on one frequency
// axis; the spans where the device is not unconditionally stable shaded
// in both panels.
#include "band/band_plot.h"

#include <algorithm>
#include <cmath>

#include "band/band.h"
#include "band/band_plot_parts.h"
#include "draw/plot_axis.h"
#include "numeric/shortest_text.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

const SeriesStyle SERIES[] = {
    {"s21_db", "|S21|\u00b2", "#202020", "", true},
    {"mag_db", "MAG (stable)", "#1f4fbf", "", true},
    {"msg_db", "MSG (not stable)", "#1f4fbf", "6 4", true},
    {"gumax_db", "GUmax", "#d9730d", "", true},
    {"nfmin_db", "NFmin", "#138a36", "", true},
    {"mu_load", "\u03bc (load)", "#7b2a9e", "", false},
    {"mu_source", "\u03bc\u2032 (source)", "#138a8a", "3 3", false},
};

std::optional<double> pick(const BandValues& v, const std::string& series) {
    if (series == "s21_db") return v.s21_db;
    if (series == "mag_db") return v.stable ? v.mag_db : std::nullopt;
    if (series == "msg_db") return v.stable ? std::nullopt : v.msg_db;
    if (series == "gumax_db") return v.gumax_db;
    if (series == "nfmin_db") return v.noise ? std::optional<double>(v.noise->nfmin_db) : std::nullopt;
    if (series == "mu_load") return v.mu_load;
    return v.mu_source;
}

}  // namespace

std::string band_plot_svg(const BandSource& source, const std::string& file, PointRange range) {
    std::vector<BandValues> values;
    values.reserve(range.last - range.first);
    NoiseCursor noise(source.noise);
    for (std::size_t i = range.first; i < range.last; ++i)
        values.push_back(analyse_point(source.points[i], noise.at(source.points[i].freq_hz)));
    PlotData data{source, file, {}, values};
    for (const SeriesStyle& style : SERIES) {
        if (style.name == std::string("nfmin_db") && source.noise.empty()) continue;
        Series s{style, {}};
        for (const BandValues& v : values) s.values.push_back(pick(v, style.name));
        data.series.push_back(std::move(s));
    }
    return draw_band_plot(data);
}

}  // namespace kestrel::band
