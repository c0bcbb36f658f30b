#pragma once
// Where the labels of a Smith-chart plane go: each at the place among its
// candidates farthest from what the plane already holds (labels, grid
// numbers, markers, the lines of the circles), inside the chart. Pure
// geometry in pixels, y down.
#include <optional>
#include <vector>

#include "draw/text_extent.h"

namespace kestrel::band {

// A disc in pixels: a marker, or the chart itself.
struct PixelDisc {
    double x = 0, y = 0, r = 0;
};

// The line of a circle in pixels, and half the width of its stroke.
struct PixelRing {
    double x = 0, y = 0, r = 0, half_width = 0;
};

// A straight line in pixels: a leader from a circle to its label.
struct PixelSegment {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct LabelField {
    PixelDisc chart;                   // labels stay inside it
    std::vector<draw::TextBox> boxes;  // the grid's numbers and the labels placed so far
    std::vector<PixelRing> rings;
    std::vector<PixelDisc> discs;
    std::vector<PixelSegment> leaders;
};

// Signed distances: how far apart, or (negative) how deep one is in the other.
double box_gap(const draw::TextBox& a, const draw::TextBox& b);
double disc_gap(const draw::TextBox& box, const PixelDisc& disc);
double ring_gap(const draw::TextBox& box, const PixelRing& ring);
// A leader crossing the box counts as 1 pixel deep.
double segment_gap(const draw::TextBox& box, const PixelSegment& segment);

// A place for a label: on its circle (or beside its marker), or off its
// circle with a leader to it.
struct Candidate {
    draw::TextBox box;
    double penalty = 0;  // the clearance it gives up against a place on the circle
    std::optional<PixelSegment> leader;
};

// How far the candidate (its box and its leader) is from everything in the
// field but the ring `own` (the label's own circle, which a box with a
// leader keeps clear of too; -1 for none).
double clearance(const LabelField& field, const Candidate& c, int own);

// The candidate with the most clearance, counting none beyond `enough`,
// less its penalty (the first of equals wins: list them in order of
// preference); none when no candidate lies inside the chart.
std::optional<Candidate> best_place(const LabelField& field, const std::vector<Candidate>& candidates, int own, double enough);

// A box of the given size centred on (x, y).
draw::TextBox box_at(double x, double y, double width, double height);

// Boxes of the given size beside a disc, `gap` from its edge, going round
// from its right.
std::vector<Candidate> boxes_around(const PixelDisc& disc, double width, double height, double gap);

// Boxes of the given size off a circle's line at its point (x, y), outside
// and inside it at a few distances, each with a leader from the point and
// `penalty` and more, the farther the more.
void boxes_off(std::vector<Candidate>& out, const PixelRing& circle, double x, double y, double width, double height,
               double penalty);

}  // namespace kestrel::band
