#include "design/report_text.h"

#include <cmath>
#include <numbers>

#include "numeric/shortest_text.h"

namespace design::report {

std::string frequency(const BandInput& band, double hz) { return numeric::shortest_text(hz / band.unit_hz); }

std::string unit(const BandInput& band) {
    std::string text = band.unit;
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string polar(const twoport::Complex& z) {
    const std::string angle = shown(std::arg(z) * 180 / std::numbers::pi, 1);
    return shown(std::abs(z), 3) + " AT " + (angle[0] == ' ' ? angle.substr(1) : angle) + " DEG";
}

std::string ohms(const twoport::Complex& z) {
    const std::string im = shown(std::fabs(z.imag()), 2);
    return shown(z.real(), 2) + (z.imag() < 0 ? " - J" : " + J") + im + " OHMS";
}

}  // namespace design::report
