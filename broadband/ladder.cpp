#include "broadband/ladder.h"

namespace broadband {

double loss_resistance(const Part& part, const Losses& losses) {
    const bool inductor = part.element == Element::inductor;
    const std::optional<double>& q = inductor ? losses.q_inductor : losses.q_capacitor;
    if (!q) return 0;
    const double w = losses.omega_q;
    return (inductor ? w * part.value : 1 / (w * part.value)) / *q;
}

Complex part_impedance(const Part& part, double omega, const Losses& losses) {
    const bool inductor = part.element == Element::inductor;
    const double x = inductor ? omega * part.value : -1 / (omega * part.value);
    return {loss_resistance(part, losses), x};
}

Complex input_impedance(const Ladder& ladder, Complex z_load, double omega, const Losses& losses) {
    Complex z = z_load;
    for (auto part = ladder.rbegin(); part != ladder.rend(); ++part) {
        const Complex zp = part_impedance(*part, omega, losses);
        z = part->place == Place::series ? z + zp : z * zp / (z + zp);
    }
    return z;
}

Complex reflection(Complex z) { return (z - PORT_OHMS) / (z + PORT_OHMS); }

twoport::Mat2 ladder_abcd(const Ladder& ladder, double omega, const Losses& losses) {
    twoport::Mat2 t{1.0, 0.0, 0.0, 1.0};
    for (const Part& part : ladder) {
        const Complex zp = part_impedance(part, omega, losses);
        const twoport::Mat2 step = part.place == Place::series ? twoport::Mat2{1.0, zp, 0.0, 1.0}
                                                               : twoport::Mat2{1.0, 0.0, 1.0 / zp, 1.0};
        t = t * step;
    }
    return t;
}

}  // namespace broadband
