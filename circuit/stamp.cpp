#include "circuit/stamp.h"

#include "numeric/constants.h"

namespace circuit {

std::optional<Complex> two_terminal_admittance(const Part& part, double omega) {
    switch (part.kind) {
    case Kind::R:
        if (part.value == 0) return std::nullopt;
        return 1.0 / part.value;
    case Kind::L: {
        const Complex z(part.loss, omega * part.value);
        if (z == 0.0) return std::nullopt;
        return 1.0 / z;
    }
    case Kind::C: {
        // jwC / (1 + jwC R): open at 0 Hz, with or without its loss.
        const Complex jwc(0, omega * part.value);
        return jwc / (1.0 + jwc * part.loss);
    }
    case Kind::nport: break;
    }
    return Complex(0);
}

Matrix indefinite(const Matrix& ports) {
    const std::size_t n = ports.rows;
    Matrix m(n + 1, n + 1);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const Complex x = ports(i, j);
            m(i, j) += x;
            m(i, n) -= x;
            m(n, j) -= x;
            m(n, n) += x;
        }
    return m;
}

namespace {

Matrix pair_matrix(Complex y) {
    Matrix m(2, 2);
    m.a = {y, -y, -y, y};
    return m;
}

}  // namespace

std::optional<Stamp> stamp(const Part& part, double freq_hz) {
    if (part.kind == Kind::nport) {
        const NPortSample* s = part.table ? sample_at(*part.table, freq_hz) : nullptr;
        if (!s) return std::nullopt;
        Stamp st{indefinite(s->y), std::nullopt, false};
        if (s->cy) st.cy = indefinite(*s->cy);
        return st;
    }
    const auto y = two_terminal_admittance(part, 2 * numeric::PI_DOUBLE * freq_hz);
    if (!y) return Stamp{Matrix(2, 2), Matrix(2, 2), true};
    // A passive one-port's noise current: (T / T0) Re y, T = T0.
    return Stamp{pair_matrix(*y), pair_matrix(y->real()), false};
}

}  // namespace circuit
