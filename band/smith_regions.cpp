#include "band/smith_regions.h"

#include <algorithm>
#include <cmath>

#include "draw/element.h"
#include "numeric/constants.h"

namespace kestrel::band {
namespace {

constexpr double PI = numeric::PI_DOUBLE;
constexpr int STEPS = 360;

void point(draw::PathData& d, const Complex& g, const ChartView& v, bool first) {
    if (first) d.move_to(v.x(g.real()), v.y(g.imag()));
    else d.line_to(v.x(g.real()), v.y(g.imag()));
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

draw::PathData disc(double radius, const ChartView& v) {
    draw::PathData d;
    for (int k = 0; k <= STEPS; ++k) point(d, std::polar(radius, 2 * PI * k / STEPS), v, k == 0);
    d.close();
    return d;
}

}  // namespace

std::string circle_arc_path(const Circle& c, double view, const ChartView& v) {
    if (std::fabs(std::abs(c.center) - c.radius) >= view) return "";  // none of it near the chart
    const Arc arc = arc_of(c);
    const double h = half_angle(c, view);
    draw::PathData d;
    for (int k = 0; k <= STEPS; ++k) point(d, arc.at(-h + 2 * h * k / STEPS), v, k == 0);
    return d.str();
}

std::vector<Complex> circle_points(const Circle& c, double view, double step) {
    if (std::fabs(std::abs(c.center) - c.radius) >= view || !(step > 0)) return {};
    const Arc arc = arc_of(c);
    const double h = half_angle(c, view);
    const double steps = std::ceil(std::min(4095.0, 2 * h * c.radius / step));
    const int n = std::max(1, static_cast<int>(steps));
    std::vector<Complex> out;
    // The whole circle: the last point would repeat the first.
    const int last = h < PI ? n : n - 1;
    for (int k = 0; k <= last; ++k) out.push_back(arc.at(-h + 2 * h * k / n));
    return out;
}

std::string circle_region_path(const Circle& c, bool inside, double view, const ChartView& v) {
    const double d = std::abs(c.center), r = c.radius;
    draw::PathData in;
    if (d + view <= r) in = disc(view, v);  // the disc lies inside the circle
    else if (d - r < view) {
        // The circle's part inside the disc, then back along the disc's
        // edge through the direction of the centre.
        const Arc arc = arc_of(c);
        const double h = half_angle(c, view);
        for (int k = 0; k <= STEPS; ++k) point(in, arc.at(-h + 2 * h * k / STEPS), v, k == 0);
        if (h < PI) {
            const double from = std::arg(arc.at(h)), to = std::arg(arc.at(-h));
            double sweep = std::remainder(to - from, 2 * PI);
            const double via = std::arg(c.center);
            if (std::fabs(std::remainder(via - from, 2 * PI) - sweep / 2) > std::fabs(sweep / 2)) sweep -= std::copysign(2 * PI, sweep);
            for (int k = 1; k < STEPS; ++k) point(in, std::polar(view, from + sweep * k / STEPS), v, false);
        }
        in.close();
    }
    if (inside) return in.str();
    draw::PathData out = disc(view, v);
    out.append(in);
    return out.str();
}

}  // namespace kestrel::band
