#include "design/schematic.h"

#include "design/part_text.h"

namespace design {

std::size_t Schematic::device_at() const {
    std::size_t i = 0;
    while (i < elements.size() && elements[i].stage < Stage::output_feed) ++i;
    return i;
}

Complex part_impedance(const Part& part, double omega) {
    switch (part.kind) {
    case Kind::R: return part.value;
    case Kind::L: return {part.esr, omega * part.value};
    case Kind::C: return {part.esr, -1 / (omega * part.value)};
    }
    return 0;
}

twoport::NoisyTwoPort element_twoport(const Element& element, double omega) {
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
    int counts[3] = {0, 0, 0};
    const char letters[3] = {'R', 'L', 'C'};
    for (Element& e : schematic.elements)
        for (int i = 0; i < e.count; ++i) {
            Part& p = e.parts[static_cast<std::size_t>(i)];
            const int k = static_cast<int>(p.kind);
            p.ref = letters[k] + std::to_string(++counts[k]);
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
