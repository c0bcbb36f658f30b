#include "twoport/reference.h"

#include <cmath>

namespace twoport {
namespace {

// The factor k of a = k (V + Zr I) at a port; only its ratio between the
// ports matters, so the common 1/2 is left out.
Complex wave_scale(Complex zr, Waves waves) {
  switch (waves) {
    case Waves::power:
      return 1.0 / std::sqrt(zr.real());
    case Waves::pseudo:
      return std::sqrt(zr.real()) / std::abs(zr);
    case Waves::traveling:
      break;
  }
  return 1.0 / std::sqrt(zr);
}

// The impedance in b = k (V - Zn I): Zr*, for power waves, else Zr.
Complex reflected_impedance(Complex zr, Waves waves) {
  return waves == Waves::power ? std::conj(zr) : zr;
}

}  // namespace

// b = S a with a = K (V + G I), b = K (V - Gn I), V = Z I:
// Z = K^-1 (I - S)^-1 (S G + Gn) K.
Mat2 s_to_z(const Mat2& s, const Reference& ref, Waves waves) {
  const Mat2 k = diagonal(wave_scale(ref.z1, waves), wave_scale(ref.z2, waves));
  const Mat2 g = diagonal(ref.z1, ref.z2);
  const Mat2 gn = diagonal(reflected_impedance(ref.z1, waves), reflected_impedance(ref.z2, waves));
  return inverse(k) * inverse(identity() - s) * (s * g + gn) * k;
}

// S = K (Z - Gn) (Z + G)^-1 K^-1.
Mat2 z_to_s(const Mat2& z, const Reference& ref, Waves waves) {
  const Mat2 k = diagonal(wave_scale(ref.z1, waves), wave_scale(ref.z2, waves));
  const Mat2 g = diagonal(ref.z1, ref.z2);
  const Mat2 gn = diagonal(reflected_impedance(ref.z1, waves), reflected_impedance(ref.z2, waves));
  return k * (z - gn) * inverse(z + g) * inverse(k);
}

Mat2 renormalise(const Mat2& s, const Reference& from, const Reference& to, Waves waves) {
  return z_to_s(s_to_z(s, from, waves), to, waves);
}

}  // namespace twoport
