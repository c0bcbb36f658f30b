#pragma once
// S-parameters referred to a complex impedance at each port, and their
// renormalisation from one pair of port impedances to another. With real
// references the three wave definitions agree with each other and with
// convert.h.

#include "twoport/mat2.h"

namespace twoport {

// The impedance each port's waves are referred to (ohms).
struct Reference {
  Complex z1{50.0};
  Complex z2{50.0};

  constexpr Reference() = default;
  constexpr explicit Reference(Complex z) : z1(z), z2(z) {}
  constexpr Reference(Complex port1, Complex port2) : z1(port1), z2(port2) {}
};

// How the waves at a port of reference Zr are defined from V and I (I into the port):
// - traveling: a = (V + Zr I) / (2 sqrt Zr), b = (V - Zr I) / (2 sqrt Zr), principal
//   roots, so Z = D (I - S)^-1 (I + S) D with D = diag(sqrt Z1, sqrt Z2);
// - power (Kurokawa): a = (V + Zr I) / (2 sqrt Re Zr), b = (V - Zr* I) / (2 sqrt Re Zr);
// - pseudo (Marks and Williams): a, b = sqrt(Re Zr) / (2 |Zr|) (V +- Zr I).
enum class Waves { traveling, power, pseudo };

// Z (ohms) of a two-port from S referred to `ref`. Non-finite where Z does not exist.
Mat2 s_to_z(const Mat2& s, const Reference& ref, Waves waves = Waves::traveling);

// S referred to `ref` from Z (ohms).
Mat2 z_to_s(const Mat2& z, const Reference& ref, Waves waves = Waves::traveling);

// S referred to `to` from S referred to `from`, through Z: the network itself
// must have a Z matrix (an ideal through has none; a real device has).
Mat2 renormalise(const Mat2& s, const Reference& from, const Reference& to,
                 Waves waves = Waves::traveling);

}  // namespace twoport
