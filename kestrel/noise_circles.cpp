#include "kestrel/noise_circles.h"

#include "kestrel/circle_math.h"
#include "kestrel/complex.h"

namespace kestrel {

using console::quotient;
using console::root;
using console::single;
using namespace circle_math;

NoiseCircle noise_circle_centre(const NoiseParameters& p, float nf_db) {
    console::clear_faults();  // each result reports the faults of its own formulas
    NoiseCircle c;
    c.FI = ratio_of_db(nf_db);
    if (c.FI < p.FMIN) {
        c.below_minimum = true;
        return c;
    }
    float gopt_re = POLRE(p.GOPT_MAG, p.GOPT_ANG);
    float gopt_im = POLIM(p.GOPT_MAG, p.GOPT_ANG);
    c.Q = single(square(CMAG(single(1 + Wide(gopt_re)), gopt_im)));
    // 4 Rn / Z0 from the noise figure at GAMMAS = 0, where F is F50.
    c.RN4 = single(quotient(Wide(p.F50) - p.FMIN, square(p.GOPT_MAG)) * c.Q);
    c.N = single(quotient((Wide(c.FI) - p.FMIN) * c.Q, c.RN4));
    Wide one_plus_n = 1 + Wide(c.N);
    c.CENTER_MAG = single(quotient(p.GOPT_MAG, one_plus_n));
    return c;
}

void noise_circle_radius(const NoiseParameters& p, NoiseCircle& c) {
    console::clear_faults();
    if (c.below_minimum) return;
    Wide one_plus_n = 1 + Wide(c.N);
    Wide n2 = square(c.N), linear = (1 - square(p.GOPT_MAG)) * c.N;
    Wide radicand = n2 + linear;
    c.RADIUS = single(quotient(root(radicand, n2 + std::fabs(linear)), one_plus_n));
}

NoiseCircle noise_circle(const NoiseParameters& p, float nf_db) {
    NoiseCircle c = noise_circle_centre(p, nf_db);
    noise_circle_radius(p, c);
    return c;
}

}  // namespace kestrel
