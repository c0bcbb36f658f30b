#pragma once
// The few operations on 2 x 2 complex matrices the conversions are made
// of, in extended precision. Internal to the reader's conversions.
#include <optional>

#include "touchstone/two_port_conversion.h"

namespace touchstone::matrix {

bool finite(const TwoPortMatrix& m);
std::optional<TwoPortMatrix> checked(const TwoPortMatrix& m);
std::optional<TwoPortMatrix> finite_only(const std::optional<TwoPortMatrix>& m);
// (A)(B)^-1; none where B is singular.
std::optional<TwoPortMatrix> times_inverse(const TwoPortMatrix& a, const TwoPortMatrix& b);
TwoPortMatrix identity_minus(const TwoPortMatrix& m);  // I - M
TwoPortMatrix identity_plus(const TwoPortMatrix& m);   // I + M
TwoPortMatrix minus_identity(const TwoPortMatrix& m);  // M - I

}  // namespace touchstone::matrix
