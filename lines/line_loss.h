#pragma once
// A microstrip line's loss per metre, in nepers.
//
// The conductor's (Hammerstad and Jensen 1980): the surface resistance over
// Z0 W, times the current distribution factor exp(-1.2 (Z0/eta0)^0.7), for
// the current the strip's edges and the ground carry, and Hammerstad's
// roughness factor 1 + (2/pi) atan(1.4 (rough/skin depth)^2), at most 2. The
// surface resistance is rho / (delta (1 - exp(-t/delta))): the skin depth's
// sheet at high frequency, the whole metal's rho/t where the skin depth
// exceeds it.
//
// The dielectric's (Pozar, "Microwave Engineering", section 3.8): k0 er (eeff - 1)
// tand / (2 sqrt(eeff) (er - 1)), the share of the field in the dielectric.
namespace lines {

double skin_depth(double rho, double f_hz);
double surface_resistance(double rho, double t, double f_hz);
double roughness_factor(double rough, double rho, double f_hz);
double conductor_loss(double z0, double w, double rho, double t, double rough, double f_hz);
double dielectric_loss(double er, double eeff, double tand, double f_hz);

}  // namespace lines
