#pragma once
// The equal-ripple (Chebyshev) lowpass prototype that absorbs a load's
// reactance as its first element (Fano; Matthaei, Young and Jones 4.09;
// Chen's explicit formulas): for a load of decrement delta = 1/(omega_c R
// C) (or R/(omega_c L)), normalised to R = 1 and omega_c = 1, the
// transmission K / (1 + eps^2 T_n^2(w)) whose reflection zeros lie off the
// axis. With sinh(n a) = 1/eps and sinh(n b) = sqrt(1 - K)/eps the first
// element is 2 sin(pi/2n) / (sinh a - sinh b); a is chosen for the least
// worst reflection, cosh(n b)/cosh(n a), over the passband.
#include <vector>

namespace broadband {

struct Prototype {
    std::vector<double> g;  // g1 (the load's own reactance) to gn
    double generator = 1;   // the far termination in units of the load's R, g1 across the load
    double worst = 0;       // the passband's worst |reflection|
};

// n >= 1 elements, decrement > 0.
Prototype equal_ripple(int n, double decrement);

// The worst reflection of the prototype for a given a (the reflection's
// parameters sinh a and sinh b = sinh a - 2 delta sin(pi/2n)); above 1
// where b has no real value.
double equal_ripple_worst(int n, double decrement, double a);

// The Bode-Fano bound on a constant |reflection| over the band for a load
// of that decrement (delta = 1/(delta_omega R C) or R/(delta_omega L)):
// the integral of ln(1/|reflection|) is at most pi/(RC), pi R/L.
double bode_fano_gamma(double decrement);

}  // namespace broadband
