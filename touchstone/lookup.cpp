#include "touchstone/lookup.h"

#include "touchstone/arithmetic.h"
#include "touchstone/convert.h"
#include "touchstone/interpolation.h"
#include "touchstone/values.h"

namespace touchstone {

SinglePoint single_point(const Encoding& encoding, const Point& p) {
    SinglePoint out;
    out.freq = static_cast<float>(p.freq);
    Wide mag[4] = {}, ang[4] = {};
    convert::screen_values(encoding, p, mag, ang);  // no refusal after a reading without error
    for (int e = 0; e < 4; ++e) {
        out.mag[e] = static_cast<float>(mag[e]);
        out.ang[e] = static_cast<float>(ang[e]);
    }
    return out;
}

namespace {

// The first point whose frequency, as a single, is at or above FREQ.
std::size_t first_at_or_above(const Points& points, float FREQ) {
    return first_not_below(points.size(), [&](std::size_t k) { return static_cast<float>(points.freq(k)) < FREQ; });
}

}  // namespace

Lookup lookup(const Data& data, float FREQ, SinglePoint& at) {
    const Points& points = data.points;
    if (points.empty() || !(FREQ >= static_cast<float>(points.freq(0))) ||
        !(FREQ <= static_cast<float>(points.freq(points.size() - 1))))
        return Lookup::out_of_range;
    // A point below it exists unless it is the first point, and then FREQ
    // equals its frequency.
    const std::size_t k = first_at_or_above(points, FREQ);
    const SinglePoint upper = single_point(data.encoding, points[k]);
    if (upper.freq == FREQ) {
        at = upper;
        return Lookup::exact;
    }
    const SinglePoint lower = single_point(data.encoding, points[k - 1]);
    const float t = static_cast<float>((Wide(FREQ) - lower.freq) / (Wide(upper.freq) - lower.freq));
    at.freq = FREQ;
    for (int e = 0; e < 4; ++e) {
        at.mag[e] = static_cast<float>(between<Wide>(lower.mag[e], upper.mag[e], t));
        at.ang[e] = static_cast<float>(angle_between<Wide>(lower.ang[e], upper.ang[e], t, 360));
    }
    return Lookup::interpolated;
}

std::vector<Noise> single_noise_rows(const Data& data) { return noise_rows(data, Precision::single); }

}  // namespace touchstone
