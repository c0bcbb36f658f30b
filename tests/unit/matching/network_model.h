#pragma once
// An independent model of the three networks, built only from the printed
// roles of their elements: series reactances add, shunt reactances combine
// as admittances, and an open shunt element is left out. The source sees
// what the network presents with the load at its far end.
#include <complex>
#include <optional>

namespace matching_test {

using Z = std::complex<double>;

// A source (Ri + j Xi) and a load (Ro + j Xo) as the programs take them.
struct Terminals {
    float Ri, Xi, Ro, Xo;
};

inline Z series(Z z, double X) { return z + Z(0, X); }

// A shunt reactance across z; nullopt is an open element (no admittance).
inline Z shunt(Z z, std::optional<double> X) {
    if (!X) return z;
    return 1.0 / (1.0 / z + 1.0 / Z(0, *X));
}

// L-section, shunt element on the source side: source | Xp | Xs | load.
inline Z l_at_input(Z load, std::optional<double> Xp, double Xs) {
    return shunt(series(load, Xs), Xp);
}
// L-section, shunt element on the load side: source | Xs | Xp | load.
inline Z l_at_output(Z load, std::optional<double> Xp, double Xs) {
    return series(shunt(load, Xp), Xs);
}
// Pi: source | shunt Xa | series Xb | shunt Xc | load.
inline Z pi(Z load, std::optional<double> Xa, double Xb, std::optional<double> Xc) {
    return shunt(series(shunt(load, Xc), Xb), Xa);
}
// Tee: source | series XA | shunt XB | series XC | load.
inline Z tee(Z load, double XA, std::optional<double> XB, double XC) {
    return series(shunt(series(load, XC), XB), XA);
}

}  // namespace matching_test
