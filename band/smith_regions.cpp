#include "band/smith_regions.h"

#include <algorithm>
#include <cmath>

#include "draw/svg.h"

namespace kestrel::band {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int STEPS = 360;

std::string point(const Complex& g, const ChartView& v, bool first) {
    std::string out(first ? "M" : "L");
    out.append(draw::px(v.cx + v.scale * g.real())).append(" ").append(draw::px(v.cy - v.scale * g.imag())).append(" ");
    return out;
}

// The points of the circle at angles t from the direction of its point
// nearest to 0: near + r e^(i b) (e^(i t) - 1), without forming the centre.
struct Arc {
    Complex near, towards;  // the nearest point, and e^(i b)
    double radius;
    Complex at(double t) const { return near + radius * towards * Complex(-2 * std::pow(std::sin(t / 2), 2), std::sin(t)); }
};

Arc arc_of(const Circle& c) {
    const double d = std::abs(c.center);
    const Complex dir = d == 0 ? Complex(1, 0) : c.center / d;
    return {dir * (d - c.radius), -dir, c.radius};
}

// Half the angle of the part of the circle inside the disc `view`, seen
// from its centre around the nearest point; PI when all of it is inside.
double half_angle(const Circle& c, double view) {
    const double d = std::abs(c.center), r = c.radius;
    if (d + r <= view) return PI;
    // |centre + r e^(i(b + t))|^2 = (d - r)^2 + 4 d r sin^2(t/2) = view^2,
    // in a form that keeps its digits when d and r are both huge.
    const double gap = d - r;
    const double s = std::sqrt(std::max(0.0, view * view - gap * gap) / (4 * d * r));
    return 2 * std::asin(std::min(1.0, s));
}

std::string disc(double radius, const ChartView& v) {
    std::string out;
    for (int k = 0; k <= STEPS; ++k) out += point(std::polar(radius, 2 * PI * k / STEPS), v, k == 0);
    return out + "Z ";
}

}  // namespace

std::string circle_arc_path(const Circle& c, double view, const ChartView& v) {
    if (std::fabs(std::abs(c.center) - c.radius) >= view) return "";  // none of it near the chart
    const Arc arc = arc_of(c);
    const double h = half_angle(c, view);
    std::string out;
    for (int k = 0; k <= STEPS; ++k) out += point(arc.at(-h + 2 * h * k / STEPS), v, k == 0);
    return out;
}

std::string circle_region_path(const Circle& c, bool inside, double view, const ChartView& v) {
    const double d = std::abs(c.center), r = c.radius;
    std::string in;
    if (d + view <= r) in = disc(view, v);  // the disc lies inside the circle
    else if (d - r < view) {
        // The circle's part inside the disc, then back along the disc's
        // edge through the direction of the centre.
        const Arc arc = arc_of(c);
        const double h = half_angle(c, view);
        for (int k = 0; k <= STEPS; ++k) in += point(arc.at(-h + 2 * h * k / STEPS), v, k == 0);
        if (h < PI) {
            const double from = std::arg(arc.at(h)), to = std::arg(arc.at(-h));
            double sweep = std::remainder(to - from, 2 * PI);
            const double via = std::arg(c.center);
            if (std::fabs(std::remainder(via - from, 2 * PI) - sweep / 2) > std::fabs(sweep / 2)) sweep -= std::copysign(2 * PI, sweep);
            for (int k = 1; k < STEPS; ++k) in += point(std::polar(view, from + sweep * k / STEPS), v, false);
        }
        in += "Z ";
    }
    return inside ? in : disc(view, v) + in;
}

}  // namespace kestrel::band
