#include "design/report_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/frequency_text.h"
#include "numeric/constants.h"

namespace design::report {

namespace {

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The file's unit, unless the band would need more than five digits before
// the point in it (a file in Hz for a band of GHz): then the unit that
// keeps the band's highest frequency below 1000, so that the lines keep to
// 80 columns.
draw::DisplayUnit report_unit(const BandInput& band) {
    const double top = band.freq_hz.empty() ? 0 : band.freq_hz.back();
    if (top / band.unit_hz < 1e5) return {band.unit_hz, nullptr};
    return draw::display_unit(top);
}

}  // namespace

std::string Frequencies::operator()(double hz) const { return draw::frequency_digits(hz / unit_hz, digits); }

Frequencies frequencies(const BandInput& band) {
    Frequencies f{report_unit(band).hz, draw::FILE_DIGITS};
    for (std::size_t i = 1; i < band.freq_hz.size(); ++i)
        f.digits = std::max(f.digits, draw::digits_apart(band.freq_hz[i - 1] / f.unit_hz, band.freq_hz[i] / f.unit_hz));
    return f;
}

std::string frequency(const BandInput& band, double hz) { return frequencies(band)(hz); }

std::string frequency(const BandInput& band, double hz, int significant) {
    return draw::frequency_digits(hz / report_unit(band).hz, significant);
}

std::string unit(const BandInput& band) {
    const draw::DisplayUnit u = report_unit(band);
    return upper(u.name ? u.name : band.unit);
}

std::string polar(const twoport::Complex& z) {
    const std::string angle = shown(std::arg(z) * 180 / numeric::PI_DOUBLE, 1);
    return shown(std::abs(z), 3) + " AT " + (angle[0] == ' ' ? angle.substr(1) : angle) + " DEG";
}

std::string ohms(const twoport::Complex& z) {
    const std::string im = shown(std::fabs(z.imag()), 2);
    return shown(z.real(), 2) + (z.imag() < 0 ? " - J" : " + J") + im + " OHMS";
}

}  // namespace design::report
