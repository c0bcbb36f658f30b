#include "kestrel/bilateral_circles.h"

#include <algorithm>

#include "kestrel/circle_math.h"
#include "kestrel/complex.h"

namespace kestrel {

using console::quotient;
using console::root;
using console::single;
using namespace circle_math;

// Products and squares here are plain multiplications, and the angles are
// converted to radians in two different ways, as the command always did.
BilateralCircle bilateral_circle(const PolarDevice& d, float gain_db, float PI, float DEG_PER_RAD) {
    console::clear_faults();  // each result reports the faults of its own formulas
    const float m11 = d.M[1][1], m12 = d.M[1][2], m21 = d.M[2][1], m22 = d.M[2][2];
    const float a11 = d.A[1][1], a12 = d.A[1][2], a21 = d.A[2][1], a22 = d.A[2][2];
    BilateralCircle c;
    c.G = ratio_of_db(gain_db);
    c.g = single(quotient(c.G, X(m21) * m21));

    float p = single(X(m11) * m22);
    float p_ang = single((X(a11) + a22) / DEG_PER_RAD);
    float q = single(X(m12) * m21);
    float q_ang = single((X(a12) + a21) / DEG_PER_RAD);
    c.DELTA_RE = single(std::cos(X(p_ang)) * p - std::cos(X(q_ang)) * q);
    c.DELTA_IM = single(std::sin(X(p_ang)) * p - std::sin(X(q_ang)) * q);
    c.DELTA_MAG = single(root(X(c.DELTA_RE) * c.DELTA_RE + X(c.DELTA_IM) * c.DELTA_IM));
    // The angle rule of CANG, written out in the command; CANG is the same rule.
    c.DELTA_ANG = CANG(c.DELTA_RE, c.DELTA_IM);

    c.D2 = single(X(m22) * m22 - X(c.DELTA_MAG) * c.DELTA_MAG);

    float u = single(X(c.DELTA_MAG) * m11);
    float u_ang = single((X(c.DELTA_ANG) - a11) * PI / 180);
    float s22_ang = single(X(a22) * PI / 180);
    c.C2_RE = single(std::cos(X(s22_ang)) * m22 - std::cos(X(u_ang)) * u);
    c.C2_IM = single(std::sin(X(s22_ang)) * m22 - std::sin(X(u_ang)) * u);
    c.C2_MAG = single(root(X(c.C2_RE) * c.C2_RE + X(c.C2_IM) * c.C2_IM));
    c.C2_ANG = CANG(c.C2_RE, c.C2_IM);

    // D2 g + 1 is an intermediate of both formulas, carried unrounded.
    X denominator = X(c.D2) * c.g + 1;
    c.DENOMINATOR = single(denominator);
    c.DISTANCE = single(quotient(c.g, denominator) * c.C2_MAG);
    c.ANGLE = single(-1 * X(c.C2_ANG));
    if (c.ANGLE <= -180) c.ANGLE = single(X(c.ANGLE) + 360);

    X k_numerator = ((X(c.DELTA_MAG) * c.DELTA_MAG - X(m11) * m11) - X(m22) * m22) + 1;
    X transfer = X(m12) * m21;
    float P = single(std::fabs(transfer));
    // (2 K) P: for a unilateral device (m12 m21 = 0) K is infinite but the
    // product has the finite limit of the numerator of K.
    X k_term;
    if (transfer * 2 == 0) {
        k_term = k_numerator;
    } else {
        float K = single(k_numerator / (transfer * 2));
        k_term = (2 * X(K)) * P;
    }
    float t = single(k_term * c.g - ((X(P) * P) * c.g) * c.g);
    X radicand = 1 - X(t);
    if (!rounds_to_zero_or_more(radicand, std::max(X(1), std::fabs(X(t))))) {
        c.reachable = false;
        return c;
    }
    c.RADIUS = single(quotient(root(std::max(radicand, X(0))), denominator));
    return c;
}

}  // namespace kestrel
