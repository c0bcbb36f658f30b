#include "circuit/lu.h"

#include <cmath>
#include <utility>

namespace circuit {
namespace {

double largest_entry(const Matrix& a) {
    double m = 0;
    for (const Complex& x : a.a) m = std::max(m, std::abs(x));
    return m;
}

void swap_rows(Matrix& a, std::size_t i, std::size_t j) {
    for (std::size_t k = 0; k < a.cols; ++k) std::swap(a(i, k), a(j, k));
}

}  // namespace

std::optional<LuFactors> lu_factor(Matrix a) {
    const std::size_t n = a.rows;
    const double floor = 1e-14 * largest_entry(a);
    LuFactors f{std::move(a), {}};
    Matrix& m = f.lu;
    for (std::size_t i = 0; i < n; ++i) f.pivot.push_back(i);
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t best = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::abs(m(i, k)) > std::abs(m(best, k))) best = i;
        const double size = std::abs(m(best, k));
        if (!(size > floor) || !std::isfinite(size)) return std::nullopt;
        if (best != k) swap_rows(m, best, k), std::swap(f.pivot[best], f.pivot[k]);
        const Complex inverse = 1.0 / m(k, k);
        for (std::size_t i = k + 1; i < n; ++i) {
            const Complex l = m(i, k) * inverse;
            m(i, k) = l;
            if (l == 0.0) continue;
            for (std::size_t j = k + 1; j < n; ++j) m(i, j) -= l * m(k, j);
        }
    }
    return f;
}

Matrix lu_solve(const LuFactors& f, const Matrix& b) {
    const Matrix& m = f.lu;
    const std::size_t n = m.rows;
    Matrix x(n, b.cols);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < b.cols; ++c) x(i, c) = b(f.pivot[i], c);
    for (std::size_t c = 0; c < b.cols; ++c) {
        for (std::size_t i = 1; i < n; ++i)
            for (std::size_t k = 0; k < i; ++k) x(i, c) -= m(i, k) * x(k, c);
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t k = i + 1; k < n; ++k) x(i, c) -= m(i, k) * x(k, c);
            x(i, c) /= m(i, i);
        }
    }
    return x;
}

}  // namespace circuit
