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

// With the chain matrix from the port to the load, the source voltage is
// V2 (A + B/ZL + 50 C + 50 D/ZL), and the load takes |V2|^2 Re(1/ZL) of the
// |Vs|^2/200 available.
double transducer_gain(const Ladder& ladder, Complex z_load, double omega, const Losses& losses) {
    const twoport::Mat2 t = ladder_abcd(ladder, omega, losses);
    const Complex y = 1.0 / z_load;
    const Complex k = t.m11 + t.m12 * y + PORT_OHMS * (t.m21 + t.m22 * y);
    return 4 * PORT_OHMS * y.real() / std::norm(k);
}

}  // namespace broadband
