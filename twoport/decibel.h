#pragma once
// Decibels of power ratios and of wave (S-parameter) magnitudes.

#include <cmath>
#include <complex>

namespace twoport {

// 10 log10 of a power ratio (a gain, a noise factor).
inline double power_db(double ratio) { return 10.0 * std::log10(ratio); }

// The power ratio of a figure in dB.
inline double power_ratio(double db) { return std::pow(10.0, db / 10.0); }

// 20 log10 |x| of a wave ratio such as S21.
inline double magnitude_db(std::complex<double> x) { return 20.0 * std::log10(std::abs(x)); }

}  // namespace twoport
