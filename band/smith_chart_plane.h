#pragma once
// One Smith-chart plane drawn into a picture at a given place and size: the
// grid, the shaded unstable side, the analysis circles with their labels,
// and marked points with short tags. Every label goes where it is clear of
// the other labels, the circles, the markers and the grid's numbers. The
// band's chart draws two planes; the design picture draws its source plane
// with the same function.
//
//     PlaneDrawing p = source_plane_drawing(analysis, {cx, cy, radius}, "plane-src");
//     p.marks.push_back(termination_mark("gamma-s", "\u0393S", gamma_s, false));
//     out += smith_plane_svg(p);
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "band/smith_chart.h"
#include "draw/smith_grid.h"

namespace kestrel::band {

// How a circle is drawn: its stroke colour, width and dashes (empty: solid).
struct Stroke {
    const char* colour;
    const char* width;
    const char* dashes;
};

struct PlaneCircle {
    std::string cls;  // the element's class: "stability", "gain", "noise"
    Circle circle;
    Stroke stroke;
    std::optional<double> db;  // data-db
    std::string label;         // written on the circle; empty: none
};

struct PlaneMark {
    std::string name;  // data-name
    Complex gamma;
    const char* colour;
    std::string tag;        // written beside the marker ("\u0393opt"); empty: none
    bool chosen = false;    // a termination someone chose: a square, not a dot
    bool unstable = false;  // inside the shaded side: data-unstable="1" and a cross
    // Further values on the marker's element, as data-NAME (shortest text).
    std::vector<std::pair<std::string, double>> numbers;
};

// The unstable side: inside or outside the stability circle.
struct PlaneShading {
    Circle circle;
    bool inside = false;
};

struct PlaneDrawing {
    std::string plane;    // data-plane of every element: "source", "load"
    std::string clip_id;  // the id of the plane's clip path, unique in the picture
    draw::ChartView view; // the centre of the unit circle in pixels, pixels per unit
    std::optional<PlaneShading> unstable;
    std::vector<PlaneCircle> circles;  // drawn in this order
    std::vector<PlaneMark> marks;
};

// The plane as one group (its clip path inside it).
std::string smith_plane_svg(const PlaneDrawing& plane);

// The chart's planes from an analysis: stability circle and shading, the
// gain circles (GA on the source plane, GP on the load plane), the noise
// circles and Γopt (source plane), and ΓMS or ΓML.
PlaneDrawing source_plane_drawing(const ChartAnalysis& a, const draw::ChartView& view, std::string clip_id);
PlaneDrawing load_plane_drawing(const ChartAnalysis& a, const draw::ChartView& view, std::string clip_id);

// A chosen termination's marker (a square), with its short tag.
PlaneMark termination_mark(std::string name, std::string tag, Complex gamma, bool unstable);

}  // namespace kestrel::band
