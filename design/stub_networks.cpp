#include "design/stub_networks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

#include "lines/microstrip.h"
#include "lines/open_end.h"
#include "lines/synthesis.h"
#include "numeric/shortest_text.h"

namespace design {
namespace {

constexpr double PI = std::numbers::pi;

// An angle brought into [0, pi).
double half_turn(double rad) {
    double a = std::fmod(rad, PI);
    if (a < 0) a += PI;
    return a;
}

// The values of tan(beta d) at which the load, seen through the line (its
// admittance y = g + jb over the line's), has the normalised conductance g0:
// g (1 + t^2) = g0 ((1 - b t)^2 + g^2 t^2), a quadratic in t. A root at
// infinity (the quarter wave) stands as NaN.
std::vector<double> line_tangents(std::complex<double> y, double g0) {
    const double g = y.real(), b = y.imag();
    const double a2 = g - g0 * std::norm(y), a1 = 2 * g0 * b, a0 = g - g0;
    if (std::fabs(a2) <= 1e-12 * (std::fabs(a1) + std::fabs(a0))) {
        if (a1 == 0) return {};
        return {-a0 / a1, std::nan("")};
    }
    const double disc = a1 * a1 - 4 * a2 * a0;
    if (disc < 0) return {};
    const double r = std::sqrt(disc);
    // The root of no cancellation, then the other from the product of the two.
    const double q = -0.5 * (a1 + std::copysign(r, a1));
    if (q == 0) return {0.0};
    return {q / a2, a0 / q};
}

}  // namespace

std::vector<StubMatch> single_stub(std::complex<double> load, double r0, double z_line, double z_stub, LineEnd end) {
    std::vector<StubMatch> out;
    if (!(load.real() > 0)) return out;
    const std::complex<double> y = z_line / load;  // normalised to the line
    const std::complex<double> j(0, 1);
    for (const double t : line_tangents(y, z_line / r0)) {
        const double line = std::isnan(t) ? PI / 2 : half_turn(std::atan(t));
        const std::complex<double> yin = std::isnan(t) ? 1.0 / y : (y + j * t) / (1.0 + j * y * t);
        // The stub's susceptance, normalised to the stub: -Im of what the line shows.
        const double bs = -yin.imag() / z_line * z_stub;
        // Open: j tan(beta l); shorted: -j cot(beta l).
        const double stub = end == LineEnd::open ? half_turn(std::atan(bs)) : half_turn(std::atan2(-1.0, bs));
        out.push_back({line, stub});
    }
    return out;
}

std::vector<StubMatch> stub_then_line(std::complex<double> load, double r0, double z_line, double z_stub, LineEnd end) {
    std::vector<StubMatch> out;
    const std::complex<double> yl = 1.0 / load;
    if (!(yl.real() > 0)) return out;
    const std::complex<double> j(0, 1);
    // The port seen from the load's end through the line: its conductance
    // must be the load's; the stub then cancels both susceptances.
    const std::complex<double> y = z_line / r0;
    for (const double t : line_tangents(y, yl.real() * z_line)) {
        const double line = std::isnan(t) ? PI / 2 : half_turn(std::atan(t));
        const std::complex<double> yin = (std::isnan(t) ? 1.0 / y : (y + j * t) / (1.0 + j * y * t)) / z_line;
        const double bs = (-yin.imag() - yl.imag()) * z_stub;
        const double stub = end == LineEnd::open ? half_turn(std::atan(bs)) : half_turn(std::atan2(-1.0, bs));
        out.push_back({line, stub});
    }
    return out;
}

namespace {

struct Strip {
    double width = 0;
    lines::LineAt at;
};

std::string mm_text(double metres) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f mm", metres * 1e3);
    return text;
}

std::optional<Strip> strip_for(const StubRequest& r, double z0, std::string& error) {
    const auto w = lines::width_for_z0(r.substrate, z0, r.f_hz);
    const double widest = WIDEST_H * r.substrate.h;
    if (!w || *w < NARROWEST_M || *w > widest) {
        error = "a line of " + numeric::shortest_text(z0) + " ohms is " +
                (w ? mm_text(*w) + " wide, " : std::string("of no width ")) +
                "outside 0.1 mm to 5 heights (" + mm_text(widest) + ") on this board";
        return std::nullopt;
    }
    return Strip{*w, lines::line_at(r.substrate, *w, r.f_hz)};
}

Element line_element(const StubRequest& r, const Strip& s, double z0, double length, LineEnd end, Stage stage) {
    Element e;
    e.stage = stage;
    e.connection = end == LineEnd::through ? Connection::series : Connection::shunt;
    e.count = 0;
    Line l;
    l.substrate = r.substrate;
    l.width = s.width;
    l.length = length;
    l.z0 = z0;
    l.end = end;
    l.f_hz = r.f_hz;
    e.line = l;
    return e;
}

// The stub's etched length for its electrical length at F: less its open
// end's extension, or the via's reactance as a length of shorted line.
double stub_length(const StubRequest& r, const Strip& s, double rad, LineEnd end) {
    double less = 0;
    if (end == LineEnd::open) {
        const double u = s.width / r.substrate.h;
        const double er = lines::permittivity_at(r.substrate, r.f_hz).er;
        less = s.at.beta * lines::open_end_kjk(u, er, s.at.eeff_static) * r.substrate.h;
    } else {
        Line probe;
        probe.substrate = r.substrate;
        less = std::atan(2 * PI * r.f_hz * probe.via_l() / s.at.z0);
    }
    return half_turn(rad - less) / s.at.beta;
}

// One solution's elements, from the load: the line then the stub, or the
// stub then the line; none of no length or no susceptance.
std::vector<Element> solution_elements(const StubRequest& r, const Strip& through, const Strip& stub, const StubMatch& m,
                                       LineEnd end, Stage stage, bool stub_at_load) {
    std::vector<Element> elements;
    if (m.line_rad > 1e-9)
        elements.push_back(line_element(r, through, r.line_z0, m.line_rad / through.at.beta, LineEnd::through, stage));
    const bool none = end == LineEnd::open ? m.stub_rad < 1e-9 : std::fabs(m.stub_rad - PI / 2) < 1e-9;
    if (!none) {
        const Element e = line_element(r, stub, r.stub_z0, stub_length(r, stub, m.stub_rad, end), end, stage);
        elements.insert(stub_at_load ? elements.begin() : elements.end(), e);
    }
    return elements;
}

}  // namespace

LineNetworks stub_networks(const StubRequest& r, std::complex<double> load, Stage stage, bool from_port,
                           bool both_orders) {
    LineNetworks out;
    const auto through = strip_for(r, r.line_z0, out.error);
    if (!through) return out;
    const auto stub = strip_for(r, r.stub_z0, out.error);
    if (!stub) return out;
    for (const bool stub_at_load : {false, true}) {
        if (stub_at_load && !both_orders) break;
        for (const LineEnd end : {LineEnd::open, LineEnd::shorted}) {
            if (end == LineEnd::shorted && r.open_only) continue;
            const auto matches = stub_at_load ? stub_then_line(load, 50, r.line_z0, r.stub_z0, end)
                                              : single_stub(load, 50, r.line_z0, r.stub_z0, end);
            int n = 0;
            for (const StubMatch& m : matches) {
                std::vector<Element> elements = solution_elements(r, *through, *stub, m, end, stage, stub_at_load);
                if (from_port) std::reverse(elements.begin(), elements.end());
                out.solutions.push_back(std::move(elements));
                const std::string what = std::string(end == LineEnd::open ? "OPEN" : "SHORTED");
                out.labels.push_back((stub_at_load ? "LINE, " + what : what + " STUB") + " " + std::to_string(++n));
            }
        }
    }
    if (out.solutions.empty()) out.error = "no single stub of " + numeric::shortest_text(r.line_z0) + " ohms matches at F";
    return out;
}

}  // namespace design
