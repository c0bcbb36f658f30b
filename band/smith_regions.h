#pragma once
// The parts of a circle of the reflection plane that a chart shows. A
// stability circle can be so large that it is nearly a straight line; the
// chart then draws the part near the unit circle, computed without the
// cancellation that drawing the whole circle would suffer.
#include <string>
#include <vector>

#include "band/smith_chart.h"
#include "draw/smith_grid.h"

namespace kestrel::band {

using draw::ChartView;

// Path data (in pixels) of the part of the circle inside the disc of
// radius `view` around 0; empty when none of it is.
std::string circle_arc_path(const Circle& circle, double view, const ChartView& v);
// Points of the part of the circle inside the disc of radius `view`
// around 0, about `step` apart along it (at most 4096, at least 2 when any
// part is inside), in order along the circle; none when none of it is.
std::vector<Complex> circle_points(const Circle& circle, double view, double step);
// Path data of the region of the disc of radius `view` that lies inside
// (or outside) the circle; use with fill-rule evenodd.
std::string circle_region_path(const Circle& circle, bool inside, double view, const ChartView& v);

}  // namespace kestrel::band
