#include "kestrel/complex.h"

#include <cmath>

#include "console/fault.h"

namespace kestrel {

using console::quotient;
using console::single;
using X = long double;

float pi_constant() {
    static const float value = static_cast<float>(4.0L * std::atan(1.0L));
    return value;
}

float deg_per_rad_constant() {
    static const float value = static_cast<float>(180.0L / X(pi_constant()));
    return value;
}

float CMULRE(float a, float b, float c, float d) { return single(X(a) * c - X(b) * d); }

float CMULIM(float a, float b, float c, float d) { return single(X(a) * d + X(b) * c); }

float CDIVRE(float a, float b, float c, float d) {
    X numerator = X(a) * c + X(b) * d;
    X denominator = X(c) * c + X(d) * d;
    return single(quotient(numerator, denominator));
}

float CDIVIM(float a, float b, float c, float d) {
    X numerator = X(b) * c - X(a) * d;
    X denominator = X(c) * c + X(d) * d;
    return single(quotient(numerator, denominator));
}

float CMAG(float x, float y) { return single(std::sqrt(X(x) * x + X(y) * y)); }

float CANG(float x, float y) {
    if (x == 0) return y > 0 ? 90.0f : (y < 0 ? -90.0f : 0.0f);
    X sgn = x > 0 ? 1 : -1;
    return single((std::atan(X(y) / x) - (sgn - 1) * X(pi_constant()) / 2) * deg_per_rad_constant());
}

float POLRE(float m, float a) { return single(X(m) * std::cos(X(a) / deg_per_rad_constant())); }

float POLIM(float m, float a) { return single(X(m) * std::sin(X(a) / deg_per_rad_constant())); }

}  // namespace kestrel
