/*
 * Complex arithmetic is done on separate real and imaginary parts, with operands widened before
 * the first operation so that intermediate products are not rounded to single. The angle and polar
 * conversions share one degrees-per-radian constant.
 */
#include "kestrel/complex.h"

#include <cmath>

#include "kestrel/precision.h"
#include "numeric/checked.h"

namespace kestrel {

using numeric::quotient;
using numeric::single;

float pi_constant() {
    static const float value = static_cast<float>(4.0L * std::atan(1.0L));
    return value;
}

// Derived from the already rounded pi, so changing pi_constant also shifts CANG, POLRE and POLIM.
float deg_per_rad_constant() {
    static const float value = static_cast<float>(180.0L / Wide(pi_constant()));
    return value;
}

float CMULRE(float a, float b, float c, float d) { return single(Wide(a) * c - Wide(b) * d); }

float CMULIM(float a, float b, float c, float d) { return single(Wide(a) * d + Wide(b) * c); }

// Multiplying through by the conjugate of c + jd gives both parts the same real denominator: (1 +
// j2)/(1 + j1) yields 3/2 here and 1/2 in CDIVIM.
float CDIVRE(float a, float b, float c, float d) {
    Wide numerator = Wide(a) * c + Wide(b) * d;
    Wide denominator = Wide(c) * c + Wide(d) * d;
    return single(quotient(numerator, denominator));
}

float CDIVIM(float a, float b, float c, float d) {
    Wide numerator = Wide(b) * c - Wide(a) * d;
    Wide denominator = Wide(c) * c + Wide(d) * d;
    return single(quotient(numerator, denominator));
}

float CMAG(float x, float y) { return single(std::sqrt(Wide(x) * x + Wide(y) * y)); }

float CANG(float x, float y) {
    // Must come first, because the arctangent below divides by x.
    if (x == 0) return y > 0 ? 90.0f : (y < 0 ? -90.0f : 0.0f);
    Wide sgn = x > 0 ? 1 : -1;
    // For negative x, sgn - 1 is -2, which adds pi: x = -1, y = -1 gives 45 + 180 = 225, not -135.
    return single((std::atan(Wide(y) / x) - (sgn - 1) * Wide(pi_constant()) / 2) * deg_per_rad_constant());
}

float POLRE(float m, float a) { return single(Wide(m) * std::cos(Wide(a) / deg_per_rad_constant())); }

float POLIM(float m, float a) { return single(Wide(m) * std::sin(Wide(a) / deg_per_rad_constant())); }

Complex operator+(Complex a, Complex b) { return {single(Wide(a.re) + b.re), single(Wide(a.im) + b.im)}; }

Complex operator-(Complex a, Complex b) { return {single(Wide(a.re) - b.re), single(Wide(a.im) - b.im)}; }

Complex one_minus(Complex z) { return {single(1 - Wide(z.re)), single(-Wide(z.im))}; }

// The imaginary part is already a single, so it needs no rounding.
Complex one_plus(Complex z) { return {single(1 + Wide(z.re)), z.im}; }

Complex scaled(Complex z, float factor) { return {single(Wide(z.re) * factor), single(Wide(z.im) * factor)}; }

}  // namespace kestrel
