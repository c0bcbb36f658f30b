#pragma once
// Stability and gain of a two-port at each frequency of a file, in double
// precision. Pure: a point's values depend on that point alone (and the
// noise parameters at its frequency). A value without a finite result is
// left empty.
#include <optional>
#include <vector>

#include "band/band_source.h"
#include "twoport/mat2.h"
#include "twoport/noise.h"

namespace kestrel::band {

struct BandValues {
    BandPoint point;
    std::optional<double> s21_db;     // |S21|^2 in dB
    double delta_mag = 0;             // |S11 S22 - S12 S21|
    std::optional<double> k;          // Rollett K; none when S12 S21 = 0
    std::optional<double> mu;         // Edwards-Sinsky mu
    std::optional<double> mu_prime;   // mu' (ports exchanged)
    bool stable = false;              // unconditionally stable
    std::optional<double> mag_db;     // maximum available gain, when stable
    std::optional<double> msg_db;     // maximum stable gain, when S12 != 0
    std::optional<double> gumax_db;   // maximum unilateral gain
    std::optional<double> u;          // unilateral figure of merit
    std::optional<NoiseParameters> noise;
};

// The point's S-parameters as the two-port engine holds them.
twoport::Mat2 s_matrix(const BandPoint& point);
// The noise parameters as the two-port engine holds them (F linear, Γopt
// complex), and back (NFmin in dB, the angle in (-180, 180]).
twoport::NoiseParams noise_params(const NoiseParameters& n);
NoiseParameters noise_parameters(const twoport::NoiseParams& n);

BandValues analyse_point(const BandPoint& point, const std::optional<NoiseParameters>& noise);

// The S-parameters at a frequency inside the points' range: a point's own
// values, or linear interpolation in frequency of each magnitude and of
// each angle the short way round. None outside the range.
std::optional<BandPoint> point_at(const BandPoints& points, double freq_hz);

// The value in degrees of an angle in (-180, 180].
double degrees(const Complex& z);
// A value only when it is finite.
std::optional<double> finite(double value);

}  // namespace kestrel::band
