#pragma once
// A stored point's values: the S-parameters at 50 ohms on both ports, in
// double precision, as the band side takes them; and the magnitudes and
// angles the file wrote, where it wrote S-parameters at 50 ohms so. Pure.
#include <complex>
#include <vector>

#include "touchstone/touchstone.h"

namespace touchstone {

using Complex = std::complex<double>;

// S11, S21, S12, S22 (in this order) at 50 ohms.
struct SMatrix {
    Complex s[4];
    const Complex& S(int i, int j) const { return s[Point::index(i, j)]; }
};

// The points of a file that was read without error always have one.
SMatrix s_at_50(const Encoding& encoding, const Point& point);

// One S-parameter as magnitude and angle in degrees.
struct Polar {
    double mag = 0, deg = 0;
};

// The magnitude and angle of each S-parameter as the file wrote them (MA),
// or its angle as written and its magnitude from the dB (DB), for files of
// S-parameters at 50 ohms; false for the others, whose values are worked
// out.
bool written_polar(const Encoding& encoding, const Point& point, Polar (&out)[4]);

// The arithmetic of a side of the program: `single` is the screens' (their
// own single-precision degree, frequencies as singles), `full` the band
// side's (exact degrees, frequencies as written).
enum class Precision { single, full };

// The noise rows with the optimum source reflection referred to 50 ohms,
// in the arithmetic of one side.
std::vector<Noise> noise_rows(const Data& data, Precision precision);

}  // namespace touchstone
