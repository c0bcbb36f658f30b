#pragma once
// What the rows of the finished amplifier add up to: where it is stable,
// its lowest mu and mu', the gain bandwidths around F (the gain within 1 or
// 3 dB of its value at F) and the ranges where
// both ports' return losses are better than 10 dB.
#include <optional>
#include <vector>

#include "design/analysis.h"

namespace design {

// A range of frequencies; an edge that is the band's own edge is marked
// (the range may go on beyond it). Edges between two points are
// interpolated linearly in frequency.
struct Span {
    double from_hz = 0, to_hz = 0;
    bool from_band_edge = false, to_band_edge = false;
};

// The range around y[index] where y stays at or above `threshold`; none
// when y[index] is below it.
std::optional<Span> span_around(const std::vector<double>& freq_hz, const std::vector<double>& y, std::size_t index,
                                double threshold);
// Every range where y is at or above `threshold`.
std::vector<Span> spans_where(const std::vector<double>& freq_hz, const std::vector<double>& y, double threshold);

struct Summary {
    std::size_t points = 0, stable = 0;
    double lowest_mu = 0, lowest_mu_hz = 0;
    double lowest_mu_prime = 0, lowest_mu_prime_hz = 0;
    std::optional<Span> gain_1db, gain_3db;  // around F
    std::vector<Span> return_loss_10db;      // both ports better than 10 dB
    std::vector<Span> unstable;              // where mu or mu' is not above 1
};

Summary summarise(const std::vector<PointResponse>& rows, std::size_t f_index);

// Return loss in dB of a reflection (-20 log10 |S|).
double return_loss_db(const twoport::Complex& s);

}  // namespace design
