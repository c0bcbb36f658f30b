#pragma once
// The legend below the two Smith charts.
#include <string>

#include "band/smith_chart.h"

namespace kestrel::band {

struct ChartLegend {
    std::string svg;  // one group
    double bottom;    // the last line's baseline
};

// What each circle and marker is, the levels with and without circles, the
// marked points' values, and the device's figures at the frequency, from
// the baseline `top` down.
ChartLegend smith_chart_legend(const ChartAnalysis& a, const ChartRequest& r, double top);

}  // namespace kestrel::band
