// The band plot: gains in dB above, the noise figure in dB on its own axis
// (when the file has noise data), mu and mu' below, on one frequency axis; the spans where the device is not unconditionally stable shaded
// in both panels. The points go by one at a time, reduced to what the
// pixel columns show: a plot of any band stays small.
#include "band/band_plot.h"

#include "band/band.h"
#include "band/band_plot_parts.h"
#include "draw/palette.h"

namespace kestrel::band {
namespace {

using namespace draw::palette;

enum class Quantity { s21_db, mag_db, msg_db, gumax_db, nfmin_db, mu, mu_prime };

struct SeriesKind {
    Quantity quantity;
    SeriesStyle style;
};

const SeriesKind SERIES[] = {
    {Quantity::s21_db, {"s21_db", "|S21|\u00b2", S21, "", PanelKind::gain}},
    {Quantity::mag_db, {"mag_db", "MAG (stable)", GAIN, "", PanelKind::gain}},
    {Quantity::msg_db, {"msg_db", "MSG (not stable)", GAIN, "6 4", PanelKind::gain}},
    {Quantity::gumax_db, {"gumax_db", "GUmax", GUMAX, "", PanelKind::gain}},
    {Quantity::nfmin_db, {"nfmin_db", "NFmin", NOISE, "", PanelKind::noise}},
    {Quantity::mu, {"mu_load", "\u03bc (load)", MU, "", PanelKind::mu}},
    {Quantity::mu_prime, {"mu_source", "\u03bc\u2032 (source)", MU_PRIME, "3 3", PanelKind::mu}},
};

std::optional<double> pick(const BandValues& v, Quantity q) {
    switch (q) {
        case Quantity::s21_db: return v.s21_db;
        case Quantity::mag_db: return v.stable ? v.mag_db : std::nullopt;
        case Quantity::msg_db: return v.stable ? std::nullopt : v.msg_db;
        case Quantity::gumax_db: return v.gumax_db;
        case Quantity::nfmin_db: return v.noise ? std::optional<double>(v.noise->nfmin_db) : std::nullopt;
        case Quantity::mu: return v.mu;
        case Quantity::mu_prime: return v.mu_prime;
    }
    return std::nullopt;
}

}  // namespace

std::string band_plot_svg(const BandSource& source, const std::string& file, PointRange range) {
    const auto& points = source.points;
    const draw::DisplayUnit unit = draw::display_unit(points[range.last - 1].freq_hz);
    PlotData data{file, unit, frequency_axis(points[range.first].freq_hz, points[range.last - 1].freq_hz, unit), {}, {}};
    std::vector<const SeriesKind*> kinds;
    for (const SeriesKind& kind : SERIES)
        if (kind.quantity != Quantity::nfmin_db || !source.noise.empty()) kinds.push_back(&kind);
    std::vector<draw::TraceBuilder> traces(kinds.size());
    draw::SpanBuilder spans;
    NoiseCursor noise(source.noise);
    for (std::size_t i = range.first; i < range.last; ++i) {
        const BandPoint point = points[i];
        const BandValues v = analyse_point(point, noise.at(point.freq_hz));
        const double f = point.freq_hz / unit.hz, x = data.x.pixel(f);
        for (std::size_t k = 0; k < kinds.size(); ++k) traces[k].add(f, x, pick(v, kinds[k]->quantity));
        spans.add(point.freq_hz, f, x, v.stable);
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) data.series.push_back({kinds[k]->style, traces[k].finish()});
    data.unstable = spans.finish();
    return draw_band_plot(data);
}

}  // namespace kestrel::band
