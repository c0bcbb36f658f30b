#pragma once
// Two-port matrices from one kind and reference to another: Z, Y, H and G
// parameters to S-parameters, and S-parameters from one reference per port
// to another. Pure, in extended precision.
#include <complex>
#include <optional>

namespace touchstone {

using ComplexL = std::complex<long double>;

// A two-port matrix: S, or Z, Y, H, G normalised to 1 ohm-equivalent at
// both ports (Z / z0, Y z0, H11 / z0, H22 z0, G11 z0, G22 / z0).
struct TwoPortMatrix {
    ComplexL p11, p12, p21, p22;
};

enum class Kind;
enum class Waves;

// S-parameters (at the normalising resistance) from a normalised matrix of
// the given kind; none where the conversion has no finite result.
std::optional<TwoPortMatrix> s_from(Kind kind, const TwoPortMatrix& normalised);
// The normalised Z matrix of S-parameters (for checks and tests).
std::optional<TwoPortMatrix> z_from_s(const TwoPortMatrix& s);

// S-parameters measured against r1 on port 1 and r2 on port 2, moved to
// r_new on both ports (real, positive resistances); none where the new
// matrix does not exist.
std::optional<TwoPortMatrix> renormalise(const TwoPortMatrix& s, long double r1, long double r2,
                                         long double r_new);

// S-parameters defined against a complex impedance on each port (a field
// solver's port impedances), with that definition of the waves, moved to
// r_new on both ports through the impedance matrix; none where it does not
// exist.
std::optional<TwoPortMatrix> renormalise_from(const TwoPortMatrix& s, const ComplexL (&z)[2], Waves waves,
                                              long double r_new);

}  // namespace touchstone
