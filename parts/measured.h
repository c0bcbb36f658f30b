#pragma once
// A part known by a measured two-port (mounted in series between the two
// ports, as makers publish them): its impedance at each measured frequency
// and the self-resonance its data shows. Pure: the points come in as
// values, read by the caller.
#include <complex>
#include <span>

#include "parts/part.h"
#include "twoport/mat2.h"

namespace parts {

struct MeasuredPoint {
    double f_hz = 0;
    twoport::Mat2 s;  // at z0
};

// The series impedance of a two-port's S-parameters at z0 ohms, from the
// mean of S21 and S12: S21 = 2 z0 / (Z + 2 z0), so Z = 2 z0 (1 - S21) / S21.
std::complex<double> series_impedance(const twoport::Mat2& s, double z0 = 50.0);

// The lowest frequency of the data at which the part's reactance changes
// sign the way its kind resonates (a capacitor's from capacitive to
// inductive, an inductor's or a resistor's from inductive to capacitive),
// linearly interpolated between the two points around it; infinity when
// the data show none. The points rise in frequency.
double measured_resonance(Kind kind, std::span<const MeasuredPoint> points, double z0 = 50.0);

}  // namespace parts
