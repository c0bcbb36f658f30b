#include "circuit/matrix.h"

namespace circuit {

Matrix identity_matrix(std::size_t n) {
    Matrix m(n, n);
    for (std::size_t i = 0; i < n; ++i) m(i, i) = 1.0;
    return m;
}

Matrix operator*(const Matrix& x, const Matrix& y) {
    Matrix p(x.rows, y.cols);
    for (std::size_t i = 0; i < x.rows; ++i)
        for (std::size_t k = 0; k < x.cols; ++k) {
            const Complex xik = x(i, k);
            if (xik == 0.0) continue;
            for (std::size_t j = 0; j < y.cols; ++j) p(i, j) += xik * y(k, j);
        }
    return p;
}

Matrix conj_transpose(const Matrix& x) {
    Matrix t(x.cols, x.rows);
    for (std::size_t i = 0; i < x.rows; ++i)
        for (std::size_t j = 0; j < x.cols; ++j) t(j, i) = std::conj(x(i, j));
    return t;
}

Matrix hermitian_part(const Matrix& x) {
    Matrix h(x.rows, x.cols);
    for (std::size_t i = 0; i < x.rows; ++i)
        for (std::size_t j = 0; j < x.cols; ++j) h(i, j) = 0.5 * (x(i, j) + std::conj(x(j, i)));
    return h;
}

Matrix from_mat2(const twoport::Mat2& m) {
    Matrix x(2, 2);
    x.a = {m.m11, m.m12, m.m21, m.m22};
    return x;
}

twoport::Mat2 to_mat2(const Matrix& x) { return {x.a[0], x.a[1], x.a[2], x.a[3]}; }

}  // namespace circuit
