#include "design/e_series.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace design {
namespace {

// IEC 60063, one decade each, in hundredths.
constexpr int E12[] = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
constexpr int E24[] = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                       330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
constexpr int E48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                       215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                       464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr int E96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                       147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                       215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                       316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                       464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                       681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

int size_of(Series series) { return static_cast<int>(series_table(series).size()); }

// The decades whose every value is a finite, normal double (1.0e-307 up to
// 9.76e307): the walks through the series stay between them.
constexpr int LOWEST_DECADE = -307, HIGHEST_DECADE = 307;

StandardValue lowest(Series series) { return {series, 0, LOWEST_DECADE}; }
StandardValue highest(Series series) { return {series, size_of(series) - 1, HIGHEST_DECADE}; }

// The decade a walk up to x starts from: a decade below x's, within the
// range (x not above 0, not a number or below the range: the lowest; x
// infinite: the highest).
int start_decade(double x) {
    if (!(x > 0)) return LOWEST_DECADE;
    const double decade = std::floor(std::log10(x)) - 1;
    return static_cast<int>(std::clamp(decade, double{LOWEST_DECADE}, double{HIGHEST_DECADE}));
}

// The distance of two positive values on a logarithmic scale.
double log_distance(double a, double b) { return std::fabs(std::log(a / b)); }

}  // namespace

std::span<const int> series_table(Series series) {
    switch (series) {
    case Series::E12: return E12;
    case Series::E24: return E24;
    case Series::E48: return E48;
    case Series::E96: return E96;
    case Series::exact: break;
    }
    return {};
}

std::string series_name(Series series) {
    switch (series) {
    case Series::E12: return "E12";
    case Series::E24: return "E24";
    case Series::E48: return "E48";
    case Series::E96: return "E96";
    case Series::exact: break;
    }
    return "EXACT";
}

std::optional<Series> series_from_name(const std::string& name) {
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (Series s : {Series::E12, Series::E24, Series::E48, Series::E96, Series::exact})
        if (upper == series_name(s)) return s;
    return std::nullopt;
}

int StandardValue::hundredths() const { return series_table(series)[static_cast<std::size_t>(index)]; }

double StandardValue::value() const {
    // Through the decimal text, so that 8.2 nH is the double of "8.2e-9".
    const std::string text = std::to_string(hundredths()) + "e" + std::to_string(decade - 2);
    return std::strtod(text.c_str(), nullptr);
}

StandardValue below(const StandardValue& v) {
    if (v == lowest(v.series)) return v;
    if (v.index > 0) return {v.series, v.index - 1, v.decade};
    return {v.series, size_of(v.series) - 1, v.decade - 1};
}

StandardValue above(const StandardValue& v) {
    if (v == highest(v.series)) return v;
    if (v.index + 1 < size_of(v.series)) return {v.series, v.index + 1, v.decade};
    return {v.series, 0, v.decade + 1};
}

StandardValue nearest_standard(Series series, double x) {
    // Start a decade below x's and walk up past it: the nearest value is
    // the last one below x or the first one above.
    StandardValue v{series, 0, start_decade(x)};
    while (v != highest(series) && above(v).value() <= x) v = above(v);
    const StandardValue up = above(v);
    return log_distance(up.value(), x) < log_distance(v.value(), x) ? up : v;
}

std::vector<StandardValue> standard_values_between(Series series, double lo, double hi) {
    std::vector<StandardValue> values;
    if (!(lo <= hi)) return values;
    StandardValue v{series, 0, start_decade(lo)};
    while (v != highest(series) && v.value() < lo) v = above(v);
    for (; v.value() >= lo && v.value() <= hi; v = above(v)) {
        values.push_back(v);
        if (v == highest(series)) break;
    }
    return values;
}

}  // namespace design
