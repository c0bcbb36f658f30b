#pragma once
// A microstrip line's impedance and effective permittivity without
// dispersion: Hammerstad and Jensen, "Accurate models for microstrip
// computer-aided design" (IEEE MTT-S 1980), with their correction for the
// strip's thickness. Their accuracy: 0.01 % for the zero-thickness
// impedance in air, 0.2 % for the effective permittivity, for
// 0.01 <= W/h <= 100 and er <= 128.
namespace lines {

// The impedance of a zero-thickness strip in air, of width u = W/h.
double z0_air(double u);
// The effective permittivity of a zero-thickness strip of width u = W/h.
double eeff_zero_thickness(double u, double er);

struct QuasiStatic {
    double z0 = 0, eeff = 1;
};

// A strip of width u = W/h and thickness t_h = t/h on a dielectric of er.
QuasiStatic quasi_static(double u, double t_h, double er);

}  // namespace lines
