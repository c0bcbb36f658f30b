// Noise rows: read, referred to 50 ohms, and interpolated in frequency.
#include <algorithm>
#include <cmath>

#include "touchstone/arithmetic.h"
#include "touchstone/convert.h"
#include "touchstone/interpolation.h"
#include "touchstone/parse.h"
#include "touchstone/values.h"

namespace touchstone {
namespace {

// The optimum reflection is referred to the port-1 reference r1: moved to
// 50 ohms like a one-port, (G - rho) / (1 - rho G).
void refer_to_50(Noise& noise, Wide r1, Precision precision) {
    const Wide rho = (50 - r1) / (50 + r1);
    const Wide mag = noise.GOPT_MAG, rad = convert::radians(noise.GOPT_ANG, precision);
    const ComplexL g{mag * std::cos(rad), mag * std::sin(rad)};
    const ComplexL at_50 = (g - rho) / (1.0L - rho * g);
    noise.GOPT_MAG = static_cast<double>(std::abs(at_50));
    noise.GOPT_ANG = at_50 == ComplexL(0) ? 0 : static_cast<double>(convert::degrees(std::arg(at_50), precision));
}

}  // namespace

namespace parse {

using namespace text;

// The row as written, the noise resistance in ohms. It must read in the
// arithmetic of either side.
Failure noise_row(const double (&n)[5], const Options& options, int version, int line, Noise& noise) {
    for (double value : n)
        if (!fits_single(value)) return Error{"Number too large", line};
    noise = {n[0], n[1], n[2], n[3], version == 1 ? static_cast<double>(n[4] * static_cast<Wide>(options.r[0])) : n[4]};
    if (!fits_single(noise.RN)) return Error{"Number too large", line};
    if (options.r[0] == 50) return std::nullopt;
    for (Precision precision : {Precision::single, Precision::full}) {
        Noise at_50 = noise;
        refer_to_50(at_50, options.r[0], precision);
        if (!fits_single(at_50.GOPT_MAG)) return Error{"Number too large", line};
    }
    return std::nullopt;
}

}  // namespace parse

std::vector<Noise> noise_rows(const Data& data, Precision precision) {
    std::vector<Noise> rows = data.noise;
    for (Noise& row : rows) {
        // The frequency as a single, as the points and a typed frequency hold it.
        if (precision == Precision::single) row.freq = static_cast<float>(row.freq);
        if (data.R[0] != 50) refer_to_50(row, data.R[0], precision);
    }
    return rows;
}

Noise noise_between(const Noise& lo, const Noise& hi, double freq) {
    if (freq == hi.freq) return hi;
    if (freq == lo.freq) return lo;
    const double t = (freq - lo.freq) / (hi.freq - lo.freq);
    Noise out;
    out.freq = freq;
    out.NFMIN_DB = between(lo.NFMIN_DB, hi.NFMIN_DB, t);
    out.GOPT_MAG = between(lo.GOPT_MAG, hi.GOPT_MAG, t);
    out.GOPT_ANG = angle_between(lo.GOPT_ANG, hi.GOPT_ANG, t, 360.0);
    out.RN = between(lo.RN, hi.RN, t);
    return out;
}

std::optional<Noise> noise_at(const std::vector<Noise>& rows, double freq) {
    if (rows.empty() || !(freq >= rows.front().freq) || !(freq <= rows.back().freq)) return std::nullopt;
    auto at = std::lower_bound(rows.begin(), rows.end(), freq, [](const Noise& row, double f) { return row.freq < f; });
    return noise_between(at == rows.begin() ? *at : *(at - 1), *at, freq);
}

}  // namespace touchstone
