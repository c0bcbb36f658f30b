#pragma once
// How a microstrip line's effective permittivity and impedance change with
// frequency: Kirschning and Jansen, "Accurate model for effective
// dielectric constant of microstrip with validity up to millimetre-wave
// frequencies" (Electronics Letters 18, 1982), and Jansen and Kirschning,
// "Arguments and an accurate model for the power-current formulation of
// microstrip characteristic impedance" (AEU 37, 1983). Their range:
// 0.1 <= W/h <= 100, 1 <= er <= 20, f h up to 25 GHz mm, within 0.6 %.
namespace lines {

// The effective permittivity at f, from the quasi-static eeff0, for a strip
// of width u = W/h; fn_ghz_mm is f h in GHz mm.
double eeff_at(double u, double er, double eeff0, double fn_ghz_mm);

// The impedance at f from the quasi-static z0_static and eeff0 and the
// effective permittivity at f (eeff_at).
double z0_at(double u, double er, double eeff0, double eeff_f, double z0_static, double fn_ghz_mm);

}  // namespace lines
