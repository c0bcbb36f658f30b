#pragma once
// How much longer an open-ended strip looks than it is: its fringing field
// as a length of line. Kirschning, Jansen and Koster, "Accurate model for
// open end effect of microstrip lines" (Electronics Letters 17, 1981),
// within 0.2 % of numerical results for 0.01 <= W/h <= 100, er <= 50; and
// Hammerstad's older closed form (Hammerstad and Bekkadal, "Microstrip
// Handbook", 1975), within about 4 %.
namespace lines {

// The extension over h, for a strip of width u = W/h with effective
// permittivity eeff (quasi-static) on er.
double open_end_kjk(double u, double er, double eeff);
double open_end_hammerstad(double u, double eeff);

}  // namespace lines
