#pragma once
// A board's substrate and its metal, in SI units, and the dielectric's
// permittivity and loss tangent at a frequency: constant, or the
// Djordjevic-Svensson wideband model (a continuous spread of Debye
// relaxations between 1 kHz and 1 THz), which keeps the permittivity and
// loss causal: the permittivity falls with frequency where there is loss.
namespace lines {

enum class Dielectric { constant, svensson };

struct Substrate {
    double er = 1;        // relative permittivity (at er_at_hz for svensson)
    double h = 0;         // dielectric height, m
    double t = 0;         // metal thickness, m
    double tand = 0;      // loss tangent (at er_at_hz for svensson)
    double rho = 0;       // metal resistivity, ohm m (0: no conductor loss)
    double rough = 0;     // metal surface roughness, rms, m
    Dielectric dielectric = Dielectric::constant;
    double er_at_hz = 1e9;  // where er and tand are given, for svensson
};

struct Permittivity {
    double er = 1, tand = 0;
};

// The wideband model's corner frequencies.
inline constexpr double SVENSSON_LOW_HZ = 1e3, SVENSSON_HIGH_HZ = 1e12;

// The dielectric's real relative permittivity and loss tangent at f.
Permittivity permittivity_at(const Substrate& s, double f_hz);

}  // namespace lines
