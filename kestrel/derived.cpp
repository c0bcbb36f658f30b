// The quantities every analysis takes from the S-parameters; each is a
// single of its own before the next one reads it.
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/precision.h"

namespace kestrel {

void DerivedQuantities(State& s) {
    TwoPortData& S = s.S;
    auto& R = S.SR;
    auto& I = S.SI;
    // Written into a copy first: a product beyond single precision leaves
    // the quantities of the last complete entry as they were.
    Complex S12S21{CMULRE(R[1][2], I[1][2], R[2][1], I[2][1]), CMULIM(R[1][2], I[1][2], R[2][1], I[2][1])};
    Complex S11S22{CMULRE(R[1][1], I[1][1], R[2][2], I[2][2]), CMULIM(R[1][1], I[1][1], R[2][2], I[2][2])};
    Complex DELTA{single(X(S11S22.re) - S12S21.re), single(X(S11S22.im) - S12S21.im)};
    // C2 = S22 - DELTA conj(S11), C1 = S11 - DELTA conj(S22).
    Complex C2{single(X(R[2][2]) - CMULRE(DELTA.re, DELTA.im, R[1][1], -I[1][1])),
               single(X(I[2][2]) - CMULIM(DELTA.re, DELTA.im, R[1][1], -I[1][1]))};
    Complex C1{single(X(R[1][1]) - CMULRE(DELTA.re, DELTA.im, R[2][2], -I[2][2])),
               single(X(I[1][1]) - CMULIM(DELTA.re, DELTA.im, R[2][2], -I[2][2]))};
    S.S12S21 = S12S21;
    S.S11S22 = S11S22;
    S.DELTA = DELTA;
    S.C2 = C2;
    S.C1 = C1;
}

}  // namespace kestrel
