#pragma once
// The legend below the two Smith charts.
#include <string>

#include "band/smith_chart.h"

namespace kestrel::band {

// What each circle is, the levels with and without circles, and the
// device's figures at the frequency, as one group.
std::string smith_chart_legend(const ChartAnalysis& a, const ChartRequest& r);

}  // namespace kestrel::band
