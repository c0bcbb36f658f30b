#include "kestrel/bilateral_circles.h"

#include <algorithm>

#include "kestrel/circle_math.h"
#include "kestrel/complex.h"

namespace kestrel {

using numeric::quotient;
using numeric::root;
using namespace circle_math;

namespace {

// Products and squares here are plain multiplications, and the angles are
// converted to radians in two different ways, as the command always did.
void circle_of(const TwoPortData& dev, float gain_db, BilateralCircle& c) {
    const float PI = pi_constant(), DEG_PER_RAD = deg_per_rad_constant();
    const float m11 = dev.S(1, 1).mag, m12 = dev.S(1, 2).mag, m21 = dev.S(2, 1).mag, m22 = dev.S(2, 2).mag;
    const float a11 = dev.S(1, 1).ang, a12 = dev.S(1, 2).ang, a21 = dev.S(2, 1).ang, a22 = dev.S(2, 2).ang;
    c.G = ratio_of_db(gain_db);
    c.g = single(quotient(c.G, Wide(m21) * m21));

    float p = single(Wide(m11) * m22);
    float p_ang = single((Wide(a11) + a22) / DEG_PER_RAD);
    float q = single(Wide(m12) * m21);
    float q_ang = single((Wide(a12) + a21) / DEG_PER_RAD);
    c.DELTA_RE = single(std::cos(Wide(p_ang)) * p - std::cos(Wide(q_ang)) * q);
    c.DELTA_IM = single(std::sin(Wide(p_ang)) * p - std::sin(Wide(q_ang)) * q);
    c.DELTA_MAG = single(root(Wide(c.DELTA_RE) * c.DELTA_RE + Wide(c.DELTA_IM) * c.DELTA_IM));
    // The angle rule of CANG, written out in the command; CANG is the same rule.
    c.DELTA_ANG = CANG(c.DELTA_RE, c.DELTA_IM);

    c.D2 = single(Wide(m22) * m22 - Wide(c.DELTA_MAG) * c.DELTA_MAG);

    float u = single(Wide(c.DELTA_MAG) * m11);
    float u_ang = single((Wide(c.DELTA_ANG) - a11) * PI / 180);
    float s22_ang = single(Wide(a22) * PI / 180);
    c.C2_RE = single(std::cos(Wide(s22_ang)) * m22 - std::cos(Wide(u_ang)) * u);
    c.C2_IM = single(std::sin(Wide(s22_ang)) * m22 - std::sin(Wide(u_ang)) * u);
    c.C2_MAG = single(root(Wide(c.C2_RE) * c.C2_RE + Wide(c.C2_IM) * c.C2_IM));
    c.C2_ANG = CANG(c.C2_RE, c.C2_IM);

    // D2 g + 1 is an intermediate of both formulas, carried unrounded.
    Wide denominator = Wide(c.D2) * c.g + 1;
    c.DENOMINATOR = single(denominator);
    c.DISTANCE = single(quotient(c.g, denominator) * c.C2_MAG);
    c.ANGLE = single(-1 * Wide(c.C2_ANG));
    if (c.ANGLE <= -180) c.ANGLE = single(Wide(c.ANGLE) + 360);

    Wide k_numerator = ((Wide(c.DELTA_MAG) * c.DELTA_MAG - Wide(m11) * m11) - Wide(m22) * m22) + 1;
    Wide transfer = Wide(m12) * m21;
    float P = single(std::fabs(transfer));
    // (2 K) P: for a unilateral device (m12 m21 = 0) K is infinite but the
    // product has the finite limit of the numerator of K.
    Wide k_term;
    if (transfer * 2 == 0) {
        k_term = k_numerator;
    } else {
        float K = single(k_numerator / (transfer * 2));
        k_term = (2 * Wide(K)) * P;
    }
    float t = single(k_term * c.g - ((Wide(P) * P) * c.g) * c.g);
    Wide radicand = 1 - Wide(t);
    if (!rounds_to_zero_or_more(radicand, std::max(Wide(1), std::fabs(Wide(t))))) {
        c.reachable = false;
        return;
    }
    c.RADIUS = single(quotient(root(std::max(radicand, Wide(0))), denominator));
}

}  // namespace

BilateralCircle bilateral_circle(const TwoPortData& dev, float gain_db) {
    BilateralCircle c;
    numeric::FaultScope scope;
    circle_of(dev, gain_db, c);
    scope.stops(c.stop, BilateralCircle::Value::CIRCLE);
    return c;
}

}  // namespace kestrel
