#pragma once
// Complex values as the formulas carry them: each part a single, each
// operation one of the eight helpers, so a product, quotient, magnitude or
// angle rounds exactly as the helper does. Within a helper the arithmetic
// is carried in extended precision; a part without a finite value is a
// fault recorded in the innermost numeric::FaultScope.
namespace kestrel {

// The constants, as start-up sets them: PI = 4 arctan 1 and
// DEG_PER_RAD = 180 / PI, each rounded to single precision.
float pi_constant();
float deg_per_rad_constant();
inline constexpr float Z0_OHMS = 50.0f;

float CMULRE(float a, float b, float c, float d);  // Re (a + jb)(c + jd)
float CMULIM(float a, float b, float c, float d);  // Im (a + jb)(c + jd)
float CDIVRE(float a, float b, float c, float d);  // Re (a + jb)/(c + jd)
float CDIVIM(float a, float b, float c, float d);  // Im (a + jb)/(c + jd)
float CMAG(float x, float y);
// Angle of x + jy in degrees, between -90 and 270; on the imaginary axis
// the true angle (90, -90, or 0 for the origin).
float CANG(float x, float y);
float POLRE(float m, float a);  // m cos a, a in degrees
float POLIM(float m, float a);  // m sin a

struct Complex {
    float re = 0, im = 0;
    friend bool operator==(const Complex&, const Complex&) = default;
};

inline Complex operator*(Complex a, Complex b) {
    return {CMULRE(a.re, a.im, b.re, b.im), CMULIM(a.re, a.im, b.re, b.im)};
}
inline Complex operator/(Complex a, Complex b) {
    return {CDIVRE(a.re, a.im, b.re, b.im), CDIVIM(a.re, a.im, b.re, b.im)};
}
inline float mag(Complex z) { return CMAG(z.re, z.im); }
inline float ang(Complex z) { return CANG(z.re, z.im); }
inline Complex polar(float m, float a) { return {POLRE(m, a), POLIM(m, a)}; }
inline Complex conj(Complex z) { return {z.re, -z.im}; }

// Sums and differences part by part, each part a checked single.
Complex operator+(Complex a, Complex b);
Complex operator-(Complex a, Complex b);
// 1 - z and 1 + z: only the real part takes the 1.
Complex one_minus(Complex z);
Complex one_plus(Complex z);
// Each part times a real factor.
Complex scaled(Complex z, float factor);

}  // namespace kestrel
