// A part known by its measured two-port: the series impedance back from
// its S-parameters, and the self-resonance its data show, checked against
// the model's own closed form (a second method: a grid of points and a
// sign change, against the formula).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "parts/generic.h"
#include "parts/measured.h"
#include "parts/model.h"

namespace {

using parts::Kind;

// The part's two-port at `points` frequencies, log-spaced from 10 MHz to 40 GHz.
std::vector<parts::MeasuredPoint> measured(const parts::Part& p, int points) {
    std::vector<parts::MeasuredPoint> out;
    for (int k = 0; k < points; ++k) {
        const double f = 1e7 * std::pow(4000.0, k / (points - 1.0));
        out.push_back({f, parts::series_s_parameters(parts::impedance(p, f))});
    }
    return out;
}

TEST(MeasuredPart, ImpedanceComesBack) {
    for (std::complex<double> z : {std::complex<double>(0.2, -13.4), {50, 0}, {3.1, 420}, {1e3, -2e3}}) {
        const auto back = parts::series_impedance(parts::series_s_parameters(z));
        EXPECT_NEAR(std::abs(back - z) / std::abs(z), 0, 1e-12) << z;
    }
}

TEST(MeasuredPart, ResonanceOfTheDataIsTheModels) {
    const parts::PartsTable t = *parts::generic_table("0402");
    for (const parts::Part& p : t.parts) {
        const double model = parts::self_resonance(p);
        const double data = parts::measured_resonance(p.kind, measured(p, 2001));
        if (model > 40e9) {
            EXPECT_TRUE(std::isinf(data)) << parts::kind_letter(p.kind) << " " << p.value;
            continue;
        }
        // Points 0.4 % apart: interpolated to well within one step.
        EXPECT_NEAR(data / model, 1, 1e-3) << parts::kind_letter(p.kind) << " " << p.value;
    }
}

}  // namespace
