#pragma once
// Devices for checking the circle commands, with their S-parameters for the
// double-precision two-port engine, the tests' independent computation.
#include <cmath>
#include <complex>

#include "kestrel/state.h"
#include "twoport/decibel.h"
#include "twoport/mat2.h"
#include "twoport/stability.h"

namespace circle_test {

using cd = std::complex<double>;
inline constexpr double kPi = 3.14159265358979323846;

inline cd polar(double mag, double deg) { return std::polar(mag, deg * kPi / 180); }
inline double deg(cd z) { return std::arg(z) * 180 / kPi; }

// S-parameters as typed in polar form.
struct Device {
    double m11, a11, m21, a21, m12, a12, m22, a22;
    cd s11() const { return polar(m11, a11); }
    cd s21() const { return polar(m21, a21); }
    cd s12() const { return polar(m12, a12); }
    cd s22() const { return polar(m22, a22); }
    twoport::Mat2 s() const { return {s11(), s12(), s21(), s22()}; }
};

inline constexpr Device STABLE{0.641, -171.3, 2.058, 28.5, 0.057, 16.3, 0.572, -95.7};       // K about 1.50
inline constexpr Device UNSTABLE{0.65, -95, 5, 115, 0.035, 40, 0.8, -35};                   // K about 0.55
inline constexpr Device LARGE_DELTA{0.35, -169.8, 1.537, -24.2, 1.42, -179.2, 0.913, 79.8};  // K 1.25, |DELTA| 2.3
inline constexpr Device UNILATERAL{0.6, -160, 4, 50, 0, 0, 0.5, -20};

// The two-port state as the polar entry and the derived quantities leave it.
inline kestrel::TwoPortData two_port(const Device& d) {
    kestrel::TwoPortData S;
    const double m[3][3] = {{}, {0, d.m11, d.m12}, {0, d.m21, d.m22}};
    const double a[3][3] = {{}, {0, d.a11, d.a12}, {0, d.a21, d.a22}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            S.S(i, j).mag = float(m[i][j]);
            S.S(i, j).ang = float(a[i][j]);
            cd z = polar(m[i][j], a[i][j]);
            S.S(i, j).re = float(z.real());
            S.S(i, j).im = float(z.imag());
        }
    auto put = [](kestrel::Complex& c, cd z) { c = {float(z.real()), float(z.imag())}; };
    const cd delta = twoport::delta(d.s());
    put(S.S12S21, d.s12() * d.s21());
    put(S.S11S22, d.s11() * d.s22());
    put(S.DELTA, delta);
    put(S.C1, d.s11() - delta * std::conj(d.s22()));
    put(S.C2, d.s22() - delta * std::conj(d.s11()));
    return S;
}

// A reflection coefficient as the terminations hold it.
inline kestrel::Reflection reflection(cd g) {
    return {float(g.real()), float(g.imag()), float(std::abs(g)), float(deg(g))};
}

inline double db(double ratio) { return twoport::power_db(ratio); }

// Relative closeness for values printed to seven digits but computed in singles.
inline bool close(double actual, double expected, double rel = 2e-5, double abs_tol = 2e-6) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected) + abs_tol;
}

}  // namespace circle_test
