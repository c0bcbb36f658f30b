// Noise rows: read, referred to 50 ohms, and interpolated in frequency.
#include <algorithm>
#include <cmath>

#include "touchstone/arithmetic.h"
#include "touchstone/parse.h"
#include "touchstone/two_port_conversion.h"

namespace touchstone {
namespace parse {

using namespace text;

// The optimum reflection is referred to the port-1 reference: moved to 50
// ohms like a one-port, (G - rho) / (1 - rho G). The screens' rows take
// the program's own degree constant; wide rows the exact one.
Failure noise_row(const double (&n)[5], const Options& options, int version, int line, TouchstoneNoise& noise,
                  bool wide) {
    for (double value : n)
        if (!fits_single(value)) return TouchstoneError{"Number too large", line};
    // The frequency as a single, as the points and a typed frequency hold it.
    noise.freq = wide ? n[0] : static_cast<float>(n[0]);
    noise.NFMIN_DB = n[1];
    noise.GOPT_MAG = n[2];
    noise.GOPT_ANG = n[3];
    const long double r1 = options.r[0];
    noise.RN = version == 1 ? static_cast<double>(n[4] * r1) : n[4];
    if (r1 != 50) {
        const long double deg = wide ? 180 / 3.141592653589793238462643383279502884L : deg_per_rad_constant();
        const long double rho = (50 - r1) / (50 + r1);
        const ComplexL g = std::polar(static_cast<long double>(n[2]), n[3] / deg);
        const ComplexL at_50 = (g - rho) / (1.0L - rho * g);
        noise.GOPT_MAG = static_cast<double>(std::abs(at_50));
        noise.GOPT_ANG = at_50 == ComplexL(0) ? 0 : static_cast<double>(std::arg(at_50) * deg);
    }
    if (!fits_single(noise.RN) || !fits_single(noise.GOPT_MAG)) return TouchstoneError{"Number too large", line};
    return std::nullopt;
}

}  // namespace parse

std::optional<TouchstoneNoise> noise_at(const TouchstoneData& data, double freq) {
    const auto& rows = data.noise;
    if (rows.empty() || !(freq >= rows.front().freq) || !(freq <= rows.back().freq)) return std::nullopt;
    auto at = std::lower_bound(rows.begin(), rows.end(), freq,
                               [](const TouchstoneNoise& row, double f) { return row.freq < f; });
    if (at->freq == freq) return *at;
    const TouchstoneNoise& upper = *at;
    const TouchstoneNoise& lower = *(at - 1);
    const double t = (freq - lower.freq) / (upper.freq - lower.freq);
    auto between = [t](double a, double b) { return a + (b - a) * t; };
    TouchstoneNoise out;
    out.freq = freq;
    out.NFMIN_DB = between(lower.NFMIN_DB, upper.NFMIN_DB);
    out.GOPT_MAG = between(lower.GOPT_MAG, upper.GOPT_MAG);
    // From 170 to -170 degrees the way is 20 degrees up, not 340 down.
    out.GOPT_ANG = lower.GOPT_ANG + std::remainder(upper.GOPT_ANG - lower.GOPT_ANG, 360.0) * t;
    out.RN = between(lower.RN, upper.RN);
    return out;
}

}  // namespace touchstone
