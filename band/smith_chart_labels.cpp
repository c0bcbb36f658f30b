#include "band/smith_chart_labels.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"

namespace kestrel::band {
namespace {

// The distance from (x, y) to the box's nearest point, and to its farthest corner.
double nearest(const draw::TextBox& b, double x, double y) {
    return std::hypot(x - std::clamp(x, b.left, b.right), y - std::clamp(y, b.top, b.bottom));
}

double farthest(const draw::TextBox& b, double x, double y) {
    return std::hypot(std::max(std::fabs(x - b.left), std::fabs(x - b.right)),
                      std::max(std::fabs(y - b.top), std::fabs(y - b.bottom)));
}

// How deep (x, y) lies inside the box: its distance to the nearest edge.
double depth(const draw::TextBox& b, double x, double y) {
    return std::min({x - b.left, b.right - x, y - b.top, b.bottom - y});
}

double point_segment(double x, double y, const PixelSegment& s) {
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - s.x0) * dx + (y - s.y0) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (s.x0 + t * dx), y - (s.y0 + t * dy));
}

// Whether the segment passes through the box (Liang and Barsky's clipping).
bool crosses(const draw::TextBox& b, const PixelSegment& s) {
    double t0 = 0, t1 = 1;
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {s.x0 - b.left, b.right - s.x0, s.y0 - b.top, b.bottom - s.y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

double segment_disc(const PixelSegment& s, const PixelDisc& d) { return point_segment(d.x, d.y, s) - d.r; }

bool inside_chart(const LabelField& f, const draw::TextBox& b) { return farthest(b, f.chart.x, f.chart.y) <= f.chart.r - 2; }

// The distance from a box's centre to its edge along the direction (ux, uy).
double to_edge(double width, double height, double ux, double uy) {
    return std::min(std::fabs(ux) < 1e-12 ? INFINITY : width / 2 / std::fabs(ux),
                    std::fabs(uy) < 1e-12 ? INFINITY : height / 2 / std::fabs(uy));
}

}  // namespace

double box_gap(const draw::TextBox& a, const draw::TextBox& b) {
    const double dx = std::max(a.left - b.right, b.left - a.right), dy = std::max(a.top - b.bottom, b.top - a.bottom);
    if (dx > 0 || dy > 0) return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
    return std::max(dx, dy);
}

double disc_gap(const draw::TextBox& box, const PixelDisc& d) {
    const double n = nearest(box, d.x, d.y);
    return n > 0 ? n - d.r : -d.r - depth(box, d.x, d.y);
}

double ring_gap(const draw::TextBox& box, const PixelRing& ring) {
    const double near = nearest(box, ring.x, ring.y), far = farthest(box, ring.x, ring.y);
    if (ring.r < near) return near - ring.r - ring.half_width;
    if (ring.r > far) return ring.r - far - ring.half_width;
    return -std::min(ring.r - near, far - ring.r) - ring.half_width;
}

double segment_gap(const draw::TextBox& b, const PixelSegment& s) {
    if (crosses(b, s)) return -1;
    double gap = std::min(nearest(b, s.x0, s.y0), nearest(b, s.x1, s.y1));
    for (double x : {b.left, b.right})
        for (double y : {b.top, b.bottom}) gap = std::min(gap, point_segment(x, y, s));
    return gap;
}

double clearance(const LabelField& f, const Candidate& c, int own) {
    double gap = INFINITY;
    for (const draw::TextBox& b : f.boxes) {
        gap = std::min(gap, box_gap(c.box, b));
        if (c.leader) gap = std::min(gap, segment_gap(b, *c.leader));
    }
    for (const PixelDisc& d : f.discs) {
        gap = std::min(gap, disc_gap(c.box, d));
        if (c.leader) gap = std::min(gap, segment_disc(*c.leader, d));
    }
    for (const PixelSegment& s : f.leaders) gap = std::min(gap, segment_gap(c.box, s));
    for (std::size_t k = 0; k < f.rings.size(); ++k)
        if (static_cast<int>(k) != own || c.leader) gap = std::min(gap, ring_gap(c.box, f.rings[k]));
    return gap;
}

std::optional<Candidate> best_place(const LabelField& f, const std::vector<Candidate>& candidates, int own, double enough) {
    std::optional<Candidate> best;
    double best_score = -INFINITY;
    for (const Candidate& c : candidates) {
        if (!inside_chart(f, c.box)) continue;
        const double score = std::min(enough, clearance(f, c, own)) - c.penalty;
        if (score > best_score) best = c, best_score = score;
    }
    return best;
}

draw::TextBox box_at(double x, double y, double width, double height) {
    return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
}

std::vector<Candidate> boxes_around(const PixelDisc& m, double width, double height, double gap) {
    constexpr int DIRECTIONS = 24;
    std::vector<Candidate> out;
    for (int k = 0; k < DIRECTIONS; ++k) {
        // Right first, then alternately above and below it, round to the left.
        const int step = (k + 1) / 2 * (k % 2 ? 1 : -1);
        const double a = 2 * numeric::PI_DOUBLE * step / DIRECTIONS, ux = std::cos(a), uy = -std::sin(a);
        double d = to_edge(width, height, ux, uy) + gap + m.r;
        draw::TextBox box = box_at(m.x + d * ux, m.y + d * uy, width, height);
        // Along a slant the box's nearest point is not on the ray: move it out to the gap.
        for (int pass = 0; pass < 4 && disc_gap(box, m) < gap; ++pass) {
            d += gap - disc_gap(box, m);
            box = box_at(m.x + d * ux, m.y + d * uy, width, height);
        }
        out.push_back({box, 0, std::nullopt});
    }
    return out;
}

void boxes_off(std::vector<Candidate>& out, const PixelRing& c, double x, double y, double width, double height, double penalty) {
    const double length = std::hypot(x - c.x, y - c.y);
    if (!(length > 0)) return;
    const double ux = (x - c.x) / length, uy = (y - c.y) / length;
    const double edge = to_edge(width, height, ux, uy);
    for (int side : {1, -1}) {
        for (int k = 0; k < 5; ++k) {
            const double d = edge + 4 + 7 * k;
            if (side < 0 && d + edge > c.r) break;  // no room inside
            const double bx = x + side * d * ux, by = y + side * d * uy;
            const draw::TextBox box = box_at(bx, by, width, height);
            const PixelSegment leader{x, y, std::clamp(x, box.left, box.right), std::clamp(y, box.top, box.bottom)};
            out.push_back({box, penalty + 0.5 * k, leader});
        }
    }
}

}  // namespace kestrel::band
