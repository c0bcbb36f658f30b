#pragma once
// A dense complex matrix of any size, row-major: the nodal analysis's
// admittance and noise matrices and an n-port's data. A value type with
// the few operations the analysis needs.
#include <complex>
#include <cstddef>
#include <vector>

#include "twoport/mat2.h"

namespace circuit {

using Complex = std::complex<double>;

struct Matrix {
    std::size_t rows = 0, cols = 0;
    std::vector<Complex> a;  // rows * cols entries, row after row

    Matrix() = default;
    Matrix(std::size_t r, std::size_t c) : rows(r), cols(c), a(r * c) {}
    // 0-based.
    Complex& operator()(std::size_t i, std::size_t j) { return a[i * cols + j]; }
    const Complex& operator()(std::size_t i, std::size_t j) const { return a[i * cols + j]; }
    bool operator==(const Matrix&) const = default;
};

Matrix identity_matrix(std::size_t n);
Matrix operator*(const Matrix& x, const Matrix& y);
// x^H, the conjugate transpose.
Matrix conj_transpose(const Matrix& x);
// (x + x^H) / 2: the part of an admittance that dissipates.
Matrix hermitian_part(const Matrix& x);

Matrix from_mat2(const twoport::Mat2& m);
// The 2x2 matrix x as a Mat2 (x must be 2x2).
twoport::Mat2 to_mat2(const Matrix& x);

}  // namespace circuit
