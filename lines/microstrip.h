#pragma once
// A microstrip line of width W on a substrate at one frequency: its
// impedance and effective permittivity (quasi-static, then with
// dispersion), its loss, and as a two-port of length L its chain matrix and
// S-parameters. The line is the telegrapher's: L' and C' from Z0 and eeff,
// R' and G' from the conductor's and the dielectric's loss, so that its
// characteristic impedance turns complex where the loss is not small.
#include <complex>

#include "lines/substrate.h"
#include "twoport/mat2.h"

namespace lines {

struct LineAt {
    double f_hz = 0;
    double z0_static = 0, eeff_static = 1;  // Hammerstad-Jensen, at f's permittivity
    double z0 = 0, eeff = 1;                // with dispersion
    double alpha_c = 0, alpha_d = 0;        // Np/m
    double beta = 0;                        // rad/m
    std::complex<double> zc, gamma;         // the lossy line's impedance and propagation
};

LineAt line_at(const Substrate& s, double w, double f_hz);

// The chain matrix of a length len of the line.
twoport::Mat2 line_abcd(const LineAt& line, double len);
// Its S-parameters at 50 ohms: symmetric and reciprocal, S22 = S11 and
// S12 = S21 to the last bit.
twoport::Mat2 line_s(const LineAt& line, double len);
twoport::Mat2 line_s(const Substrate& s, double w, double len, double f_hz);

}  // namespace lines
