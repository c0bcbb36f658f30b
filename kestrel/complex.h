#pragma once
// The eight complex helpers. Arguments and results are singles; within a
// helper the arithmetic is carried in extended precision.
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

}  // namespace kestrel
