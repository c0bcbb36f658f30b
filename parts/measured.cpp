#include "parts/measured.h"

#include <limits>

namespace parts {

std::complex<double> series_impedance(const twoport::Mat2& s, double z0) {
    const std::complex<double> s21 = (s.m21 + s.m12) / 2.0;
    return 2 * z0 * (1.0 - s21) / s21;
}

double measured_resonance(Kind kind, std::span<const MeasuredPoint> points, double z0) {
    // A capacitor's reactance rises through 0; the others' falls.
    const double sense = kind == Kind::C ? 1 : -1;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const double before = sense * series_impedance(points[k - 1].s, z0).imag();
        const double after = sense * series_impedance(points[k].s, z0).imag();
        if (!(before < 0 && after >= 0)) continue;
        const double f0 = points[k - 1].f_hz, f1 = points[k].f_hz;
        return f0 + (f1 - f0) * (-before) / (after - before);
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace parts
