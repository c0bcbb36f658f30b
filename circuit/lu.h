#pragma once
// A small dense LU factorisation with partial pivoting (P A = L U) and its
// solves: the nodal analysis's few nodes need nothing sparser.
#include <optional>
#include <vector>

#include "circuit/matrix.h"

namespace circuit {

struct LuFactors {
    Matrix lu;                       // L below the diagonal (unit diagonal), U on and above it
    std::vector<std::size_t> pivot;  // row i of P A is row pivot[i] of A
};

// None when A is singular: a pivot of zero, or one below 1e-14 of A's
// largest entry (a node left floating, two nodes joined to nothing else).
std::optional<LuFactors> lu_factor(Matrix a);

// X with A X = B, for every column of B.
Matrix lu_solve(const LuFactors& f, const Matrix& b);

}  // namespace circuit
