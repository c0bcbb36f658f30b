#pragma once
// A stored point to S-parameters at 50 ohms, in extended precision, in the
// arithmetic of either side: the screens turn degrees into radians with
// their own single-precision degree, the band side with pi / 180. The one
// conversion behind s_at_50, the screens' lookup and the reader's checks.
#include "touchstone/arithmetic.h"
#include "touchstone/touchstone.h"
#include "touchstone/two_port_conversion.h"
#include "touchstone/values.h"

namespace touchstone::convert {

Wide radians(Wide deg, Precision precision);
Wide degrees(Wide rad, Precision precision);

// The magnitude of a pair written as magnitude and angle, or dB and angle.
Wide magnitude(double a, Format format);

// What keeps a point from S-parameters at 50 ohms.
enum class Refusal { none, two_references, singular, not_renormalisable };

// The pairs of a point as a matrix (S, or the file's kind): magnitude and
// angle through the angle in radians, real and imaginary parts as written.
TwoPortMatrix pairs_matrix(const Point& point, Format format, Precision precision);

// The S-parameters at 50 ohms of a point whose values are not plain S at
// 50 ohms (Z, Y, H, G, or another reference).
Refusal s_matrix(const Encoding& encoding, const Point& point, Precision precision, TwoPortMatrix& s);

// The screens' magnitudes and angles in degrees, before they are rounded
// to single: S at 50 ohms from the pairs themselves (a dB value's
// magnitude, real and imaginary parts as magnitude and angle), any other
// point through s_matrix.
Refusal screen_values(const Encoding& encoding, const Point& point, Wide (&mag)[4], Wide (&ang)[4]);

}  // namespace touchstone::convert
