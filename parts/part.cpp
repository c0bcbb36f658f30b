#include "parts/part.h"

#include <cmath>

namespace parts {

std::string_view kind_letter(Kind kind) { return kind == Kind::C ? "C" : kind == Kind::L ? "L" : "R"; }

std::string_view kind_name(Kind kind) {
    return kind == Kind::C ? "capacitor" : kind == Kind::L ? "inductor" : "resistor";
}

std::string a_kind(Kind kind) { return (kind == Kind::L ? "an " : "a ") + std::string(kind_name(kind)); }

std::string_view kind_unit(Kind kind) { return kind == Kind::C ? "F" : kind == Kind::L ? "H" : "ohm"; }

double Tolerance::deviation(double value) const {
    if (percent) return value * number / 100;
    // Divided by the exact power of ten rather than times its inexact
    // inverse: 0.1pF is the double nearest to 1e-13.
    const double scale = std::pow(10.0, -exponent);
    return exponent < 0 ? number / scale : number * std::pow(10.0, exponent);
}

}  // namespace parts
