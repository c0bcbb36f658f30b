/*
 * Works out one constant noise figure circle from the noise parameters, with a fault scope that
 * ends the work early and notes in stop which value it reached.
 */
#include "kestrel/noise_circles.h"

#include "kestrel/circle_math.h"
#include "kestrel/complex.h"

namespace kestrel {

using numeric::quotient;
using numeric::root;
using NoiseValue = NoiseCircle::Value;

NoiseCircle noise_circle(const NoiseParameters& p, float nf_db) {
    NoiseCircle c;
    numeric::FaultScope scope;
    c.FI = circle_math::ratio_of_db(nf_db);
    if (scope.stops(c.stop, NoiseValue::CENTER)) return c;
    // A figure equal to FMIN passes: with F50 above FMIN, N is then 0, the centre is GOPT itself
    // and the radius 0.
    if (c.FI < p.FMIN) {
        c.below_minimum = true;
        return c;
    }
    const Complex gopt = polar(p.GOPT_MAG, p.GOPT_ANG);
    c.Q = single(square(mag(one_plus(gopt))));
    // 4 Rn / Z0 from the noise figure at GAMMAS = 0, where F is F50.
    c.RN4 = single(quotient(Wide(p.F50) - p.FMIN, square(p.GOPT_MAG)) * c.Q);
    c.N = single(quotient((Wide(c.FI) - p.FMIN) * c.Q, c.RN4));
    Wide one_plus_n = 1 + Wide(c.N);
    c.CENTER_MAG = single(quotient(p.GOPT_MAG, one_plus_n));
    if (scope.stops(c.stop, NoiseValue::CENTER)) return c;
    // With GOPT_MAG 0.5 and N 1, the radicand is 1 + 0.75 and the radius 1.323 / 2, about 0.661.
    Wide n2 = square(c.N), linear = (1 - square(p.GOPT_MAG)) * c.N;
    Wide radicand = n2 + linear;
    c.RADIUS = single(quotient(root(radicand, n2 + std::fabs(linear)), one_plus_n));
    scope.stops(c.stop, NoiseValue::RADIUS);
    return c;
}

}  // namespace kestrel
