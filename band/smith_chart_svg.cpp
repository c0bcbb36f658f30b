// Two Smith charts side by side, the source plane and the load plane, with
// every analysis circle as a circle element that carries its values, and
// the legend below them.
#include "band/smith_chart.h"
#include "band/smith_chart_legend.h"
#include "band/smith_chart_plane.h"
#include "draw/element.h"
#include "draw/svg.h"

namespace kestrel::band {
namespace {

constexpr double RADIUS = 230, WIDTH = 1160, TOP = 300, LEGEND_TOP = 580;
constexpr double SOURCE_X = 300, LOAD_X = 860;

std::string title(double x, const std::string& text) {
    return draw::text_at(x, 34).attr("font-size", "16").attr("font-weight", "bold").attr("text-anchor", "middle").text(text);
}

}  // namespace

std::string smith_chart_svg(const BandSource& source, const ChartRequest& request) {
    const ChartAnalysis a = analyse_chart(source, request);
    const ChartLegend legend = smith_chart_legend(a, request, LEGEND_TOP);
    std::string out = draw::header(WIDTH, legend.bottom + 28);
    out += title(SOURCE_X, "Source plane: \u0393S (shaded: |\u0393out| > 1)");
    out += title(LOAD_X, "Load plane: \u0393L (shaded: |\u0393in| > 1)");
    out += smith_plane_svg(source_plane_drawing(a, {SOURCE_X, TOP, RADIUS}, "unit-source"));
    out += smith_plane_svg(load_plane_drawing(a, {LOAD_X, TOP, RADIUS}, "unit-load"));
    return out + legend.svg + draw::footer();
}

}  // namespace kestrel::band
