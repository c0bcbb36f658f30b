#pragma once
// A part's impedance from its model (part.h), its two-port mounted in
// series, and its self-resonant frequency. Pure.
#include <complex>

#include "parts/part.h"
#include "twoport/mat2.h"

namespace parts {

// The coil's series resistance at f_hz (hertz > 0): none without a Q,
// else 2 pi q_at L / q * sqrt(f / q_at) (part.h). Of an inductor only.
double coil_resistance(const Part& inductor, double f_hz);

// The part's impedance between its two terminals at f_hz > 0, from its
// model (a measured file is not read here).
std::complex<double> impedance(const Part& part, double f_hz);

// The S-parameters at z0 ohms of an impedance mounted in series between
// two ports, as makers measure a part.
twoport::Mat2 series_s_parameters(std::complex<double> z, double z0 = 50.0);

// The lowest frequency at which the part's reactance changes sign, in
// hertz; infinity where it never does:
//   C: its series resonance with esl, 1 / (2 pi sqrt(esl C));
//   L: its parallel resonance with cp, where the coil's resistance lowers
//      it a little: w^2 = 1 / (L cp) - R(w)^2 / L^2;
//   R: the same with its esl and its resistance; none where cp R^2 >= esl
//      (the part is then never inductive).
double self_resonance(const Part& part);

}  // namespace parts
