#include "lines/substrate.h"

#include <cmath>
#include <complex>

namespace lines {
namespace {

// log10((f2 + j f) / (f1 + j f)): the model's shape; its imaginary part is
// negative, the loss.
std::complex<double> svensson_shape(double f_hz) {
    using C = std::complex<double>;
    return std::log(C(SVENSSON_HIGH_HZ, f_hz) / C(SVENSSON_LOW_HZ, f_hz)) / std::log(10.0);
}

}  // namespace

Permittivity permittivity_at(const Substrate& s, double f_hz) {
    if (s.dielectric == Dielectric::constant || s.tand == 0) return {s.er, s.tand};
    // eps(f) = eps_inf + k shape(f), eps = eps' - j eps'': k and eps_inf
    // from er and tand at the frequency they were given at.
    const std::complex<double> at = svensson_shape(s.er_at_hz), here = svensson_shape(f_hz);
    const double k = -s.tand * s.er / at.imag();
    const double eps_inf = s.er - k * at.real();
    const double er = eps_inf + k * here.real();
    return {er, -k * here.imag() / er};
}

}  // namespace lines
