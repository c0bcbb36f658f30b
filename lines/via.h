#pragma once
// The inductance of a plated via from a pad to the ground plane, for the
// far end of a short-circuited stub: Goldfarb and Pucel, "Modeling via hole
// grounds in microstrip" (IEEE Microwave and Guided Wave Letters 1, 1991),
// L = mu0/(2 pi) [h ln((h + sqrt(r^2 + h^2)) / r) + 1.5 (r - sqrt(r^2 + h^2))].
namespace lines {

// Henries, for a via of radius r through a board of height h (metres).
double via_inductance(double h, double r);

}  // namespace lines
