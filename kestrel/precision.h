#pragma once
// How kestrel's formulas carry their numbers: intermediates in extended
// precision, every stored value a checked single.
#include <cmath>
#include "numeric/checked.h"

namespace kestrel {

using Wide = long double;
using numeric::single;

// Squares are formed with the general power function, as the formulas were
// first written, not by a multiplication of the value by itself.
inline Wide square(Wide x) { return std::pow(x, 2.0L); }

// Decibels: the quotient of the natural logarithms first, then the factor.
inline float power_db(float ratio) { return single(numeric::ln(ratio) / numeric::ln(10.0L) * 10); }
inline float voltage_db(float ratio) { return single(numeric::ln(ratio) / numeric::ln(10.0L) * 20); }

// An imaginary part typed as exactly 0 (of an S-parameter in rectangular
// form, or a reactance in ohms) is taken as 1E-4: it keeps a matched
// termination off a reflection coefficient of exactly zero, a resistance of
// -Z0 off a zero denominator, and angles off the imaginary axis.
inline float typed_imaginary(float value) { return value == 0 ? 1E-4f : value; }

// The value of a run of formulas and the first fault among them.
template <class T>
struct Checked {
    T value{};
    numeric::Fault fault = numeric::Fault::none;
    explicit operator bool() const { return fault == numeric::Fault::none; }
};

template <class Formulas>
auto checked(const Formulas& formulas) {
    numeric::FaultScope scope;
    auto value = formulas();
    return Checked<decltype(value)>{value, scope.fault()};
}

}  // namespace kestrel
