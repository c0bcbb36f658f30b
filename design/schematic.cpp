#include "design/schematic.h"

#include <algorithm>
#include <numbers>

#include "design/part_text.h"

namespace design {

std::size_t Schematic::device_at() const {
    std::size_t i = 0;
    while (i < elements.size() && elements[i].stage < Stage::output_feed) ++i;
    return i;
}

Complex measured_impedance(const std::vector<parts::MeasuredPoint>& points, double omega) {
    const double f = omega / (2 * std::numbers::pi);
    const auto above = std::lower_bound(points.begin(), points.end(), f,
                                        [](const parts::MeasuredPoint& p, double x) { return p.f_hz < x; });
    if (above == points.begin()) return parts::series_impedance(points.front().s);
    if (above == points.end()) return parts::series_impedance(points.back().s);
    const Complex hi = parts::series_impedance(above->s);
    // Within a part in 1e9 of a point: the point itself, as the circuit's tables match frequencies.
    if (std::abs(above->f_hz - f) <= 1e-9 * f) return hi;
    const auto below = above - 1;
    if (std::abs(below->f_hz - f) <= 1e-9 * f) return parts::series_impedance(below->s);
    const double t = (f - below->f_hz) / (above->f_hz - below->f_hz);
    return parts::series_impedance(below->s) * (1 - t) + hi * t;
}

Complex part_impedance(const Part& part, double omega) {
    if (part.measured) return measured_impedance(*part.measured, omega);
    Complex z = 0;
    switch (part.kind) {
    case Kind::R: z = part.value; break;
    case Kind::L: z = {part.esr, omega * part.value}; break;
    case Kind::C: z = {part.esr, -1 / (omega * part.value)}; break;
    }
    if (part.esl != 0) z += Complex(0, omega * part.esl);
    // The capacitance across the part and its series elements.
    if (part.cp != 0) z = z / (1.0 + Complex(0, omega * part.cp) * z);
    return z;
}

twoport::NoisyTwoPort element_twoport(const Element& element, double omega) {
    if (element.line) return line_twoport(*element.line, omega);
    Complex z = part_impedance(element.parts[0], omega);
    if (element.count == 2 && element.branch == Branch::in_parallel) {
        const Complex z2 = part_impedance(element.parts[1], omega);
        z = z * z2 / (z + z2);
    } else {
        for (int i = 1; i < element.count; ++i) z += part_impedance(element.parts[static_cast<std::size_t>(i)], omega);
    }
    if (element.connection == Connection::series) return twoport::series_element(z);
    return twoport::shunt_element(1.0 / z);
}

void number_parts(Schematic& schematic) {
    int counts[3] = {0, 0, 0}, line_count = 0;
    const char letters[3] = {'R', 'L', 'C'};
    for (Element& e : schematic.elements) {
        if (e.line) e.line->ref = "TL" + std::to_string(++line_count);
        for (int i = 0; i < e.count; ++i) {
            Part& p = e.parts[static_cast<std::size_t>(i)];
            const int k = static_cast<int>(p.kind);
            p.ref = letters[k] + std::to_string(++counts[k]);
        }
    }
}

double esr_at(Kind kind, double value, double omega, const std::optional<double>& q) {
    if (!q || kind == Kind::R) return 0;
    return as_written(kind == Kind::L ? omega * value / *q : 1 / (omega * value * *q));
}

Part make_part(Kind kind, double value, double omega, const std::optional<double>& q) {
    Part p;
    p.kind = kind;
    p.value = value;
    p.exact = value;
    p.esr = esr_at(kind, value, omega, q);
    return p;
}

}  // namespace design
